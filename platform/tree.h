#pragma once
// The tree view: nodes with a level, a picture and a picture when
// selected, custom draw colours and hot tracking.
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

class ImageList;
class TreeView;

class TreeNode {
 public:
  std::string Text() const { return text_; }
  void SetText(const std::string& text);
  // 0 for top-level nodes.
  int Level() const;
  TreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  TreeNode* Item(int i) const { return children_.at(static_cast<std::size_t>(i)); }
  bool HasChildren() const { return !children_.empty(); }
  // The node's position from the top of the whole tree, children included,
  // expanded or not (0 for the first node).
  int AbsoluteIndex() const;
  bool Expanded() const;
  void Expand();
  void Collapse();

  int ImageIndex = -1;
  int SelectedIndex = -1;
  int Data = 0;

 private:
  friend class TreeView;
  friend struct TreeAccess;
  TreeView* tree_ = nullptr;
  TreeNode* parent_ = nullptr;
  std::vector<TreeNode*> children_;
  std::string text_;
  void* item_ = nullptr;  // its row in the widget
};

using TCustomDrawState = unsigned;
constexpr TCustomDrawState cdsSelected = 1;
constexpr TCustomDrawState cdsFocused = 2;
constexpr TCustomDrawState cdsHot = 4;

using TTVCustomDrawItemEvent =
    std::function<void(Component* Sender, TreeNode* Node, TCustomDrawState State, bool& DefaultDraw)>;
using TTVChangedEvent = std::function<void(Component* Sender, TreeNode* Node)>;

class TreeView : public Control {
 public:
  explicit TreeView(Control* parent);
  ~TreeView() override;

  // A node at the top level (parent nullptr) or under a parent, last.
  TreeNode* Add(TreeNode* parent, const std::string& text);
  TreeNode* AddChild(TreeNode* parent, const std::string& text) { return Add(parent, text); }
  void Clear();
  // Every node, top to bottom.
  int Count() const { return static_cast<int>(nodes_.size()); }
  TreeNode* Node(int absoluteIndex) const;
  int TopLevelCount() const;
  void FullExpand();
  void FullCollapse();

  TreeNode* Selected() const;
  void SetSelected(TreeNode* node);
  TreeNode* GetNodeAt(int x, int y) const;
  // The node under the mouse while hot tracking.
  TreeNode* HotNode() const { return hot_; }
  TRect NodeRect(const TreeNode* node) const;

  ImageList* Images = nullptr;
  bool HotTrack = false;
  bool ReadOnly = true;

  // Before each node is drawn: the canvas holds the node's font and colours
  // (the selection colours for the selected node); the handler may change
  // them, and the node is then drawn with them.
  platform::Canvas& Canvas() { return canvas_; }
  TTVCustomDrawItemEvent OnCustomDrawItem;
  TTVChangedEvent OnChange;

  struct Impl;

 protected:
  TColor DefaultColor() const override { return clWindow; }

 private:
  friend struct TreeAccess;
  friend class TreeNode;
  void Reindex();
  std::unique_ptr<Impl> impl_;
  platform::Canvas canvas_;
  std::vector<std::unique_ptr<TreeNode>> owned_;
  std::vector<TreeNode*> nodes_;  // top to bottom
  TreeNode* hot_ = nullptr;
};

}  // namespace platform
