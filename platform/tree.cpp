/*
 * Backs TreeView with a QTreeWidget: each TreeNode is owned by the view's owned_ list and linked
 * to its QTreeWidgetItem through item_ one way and kNodeRole data the other. Add builds both and
 * then Reindex rebuilds nodes_, the top-to-bottom order behind Count, Node and AbsoluteIndex. Rows
 * are painted through NodeDelegate by TreeAccess::PaintNode, which prepares the view's canvas,
 * lets OnCustomDrawItem change it or draw the row itself, then draws picture and text. Mouse moves
 * keep hot_ current, selection changes fire OnChange, and expanding, collapsing, scrolling and
 * text changes report HintTargetChanged.
 */
#include "platform/tree.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "platform/control_qt.h"
#include "platform/imagelist.h"

namespace platform {

namespace {

// The item data role that carries each row's TreeNode pointer; Qt::UserRole + 1 keeps it apart
// from Qt's own roles.
constexpr int kNodeRole = Qt::UserRole + 1;

// A null item gives nullptr, so itemAt over empty space yields no node.
TreeNode* NodeOf(const QTreeWidgetItem* item) {
  return item ? static_cast<TreeNode*>(item->data(0, kNodeRole).value<void*>()) : nullptr;
}

}  // namespace

// Friend of TreeNode and TreeView, so the widget and delegate below can reach item_, hot_ and
// canvas_.
struct TreeAccess {
  static void* Item(const TreeNode* n) { return n->item_; }
  // Repaints only when the hot node really changes, so moves within one row cost nothing.
  static void SetHot(TreeView& t, TreeNode* n) {
    if (t.hot_ == n) return;
    t.hot_ = n;
    t.Invalidate();
  }
  static void PaintNode(TreeView& t, QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index);
};

namespace {
QTreeWidgetItem* ItemOf(const TreeNode* node) {
  return node ? static_cast<QTreeWidgetItem*>(TreeAccess::Item(node)) : nullptr;
}
}  // namespace

namespace {

class TreeWidget : public QTreeWidget {
 public:
  explicit TreeWidget(TreeView* owner) : owner_(owner) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  }

 protected:
  void mouseMoveEvent(QMouseEvent* e) override {
    // The hot node is tracked only with HotTrack on.
    if (owner_->HotTrack) TreeAccess::SetHot(*owner_, NodeOf(itemAt(e->position().toPoint())));
    QTreeWidget::mouseMoveEvent(e);
    e->accept();
  }
  void leaveEvent(QEvent* e) override {
    // Leaving clears the hot node whatever HotTrack is.
    TreeAccess::SetHot(*owner_, nullptr);
    QTreeWidget::leaveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QTreeWidget::mouseReleaseEvent(e);
    e->accept();
  }
  // The base handler is skipped, so QTreeWidget's own expanding or collapsing on a double click
  // never happens.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // A double click opens the node (the windows' handlers), it does not
    // fold it.
    e->accept();
  }

 private:
  TreeView* owner_;
};

class NodeDelegate : public QStyledItemDelegate {
 public:
  explicit NodeDelegate(TreeView* owner) : owner_(owner) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    TreeAccess::PaintNode(*owner_, p, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The row is as tall as the largest of Qt's hint, the picture height plus 2 and the font's
    // line height plus 4; with 16-pixel pictures, a 13-pixel font and a hint of 15 that is max(15,
    // 18, 17) = 18.
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    const int icon = owner_->Images ? owner_->Images->Height() : 0;
    s.setHeight(std::max({s.height(), icon + 2, QFontMetrics(ToQFont(owner_->Font)).height() + 4}));
    return s;
  }

 private:
  TreeView* owner_;
};

TreeWidget* WidgetOf(const TreeView& t) { return static_cast<TreeWidget*>(t.Handle()); }

}  // namespace

void TreeAccess::PaintNode(TreeView& t, QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) {
  TreeWidget* w = WidgetOf(t);
  TreeNode* node = NodeOf(w->itemFromIndex(index));
  if (!node) return;
  // cdsFocused is set only with cdsSelected, and cdsHot only with HotTrack on.
  TCustomDrawState state = 0;
  const bool selected = option.state & QStyle::State_Selected;
  if (selected) state |= cdsSelected;
  if (selected && w->hasFocus()) state |= cdsFocused;
  if (t.HotTrack && node == t.hot_) state |= cdsHot;
  // One canvas serves every row, so font and brush are reset here each time and a handler's
  // changes to one row do not carry into the next.
  platform::Canvas& c = t.canvas_;
  c.Font = t.Font;
  c.Brush = platform::Brush{t.Color(), TBrushStyle::bsSolid};
  if (selected) {
    c.Brush.Color = clHighlight;
    c.Font.Color = clHighlightText;
  } else if (state & cdsHot) {
    c.Font.Style |= fsUnderline;
  }
  bool defaultDraw = true;
  c.impl().AttachPainter(p);
  // The handler may clear defaultDraw to draw the row itself with the attached painter.
  Fire(t.OnCustomDrawItem, &t, node, state, defaultDraw);
  if (defaultDraw) {
    const QRect r = option.rect;
    int x = r.left() + 2;
    // Selected rows use SelectedIndex; an index below 0 draws no picture but still reserves its
    // width, so texts stay aligned.
    const int image = selected ? node->SelectedIndex : node->ImageIndex;
    if (t.Images) {
      if (image >= 0) t.Images->Draw(c, x, r.top() + (r.height() - t.Images->Height()) / 2, image);
      x += t.Images->Width() + 3;
    }
    const int textWidth = c.TextWidth(node->Text());
    const int textHeight = c.TextHeight(node->Text());
    // The box is one pixel round the text: text 40 by 13 at x 22 in a row at top 0, 18 high, gives
    // top (18 - 13) / 2 - 1 = 2 and the box 21..64 by 2..17.
    const TRect box = Bounds(x - 1, r.top() + (r.height() - textHeight) / 2 - 1, textWidth + 3, textHeight + 2);
    // Unselected rows get a background only when the handler changed the brush colour away from
    // the control's colour.
    if (selected || c.Brush.Color != t.Color()) c.FillRect(box);
    c.Brush.Style = TBrushStyle::bsClear;
    c.TextOut(x, box.Top + 1, node->Text());
  }
  // The painter belongs to this paint call only, so the canvas lets it go here.
  c.impl().Detach();
}

struct TreeView::Impl {};

TreeView::TreeView(Control* parent) : Control(parent), impl_(std::make_unique<Impl>()) {
  auto* w = new TreeWidget(this);
  // The view does not own its delegate: the widget frees it.
  auto* delegate = new NodeDelegate(this);
  delegate->setParent(w);
  w->setItemDelegate(delegate);
  Attach(w);
  WatchMouse(w->viewport(), this);
  // OnChange receives the new current node, or nullptr when there is none, as after
  // SetSelected(nullptr).
  QObject::connect(w, &QTreeWidget::currentItemChanged, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
    Fire(OnChange, this, NodeOf(item));
  });
  // A hint over the tree speaks of rows that go or move.
  QObject::connect(w, &QTreeWidget::itemExpanded, [this] { HintTargetChanged(this); });
  QObject::connect(w, &QTreeWidget::itemCollapsed, [this] { HintTargetChanged(this); });
  QObject::connect(w->verticalScrollBar(), &QScrollBar::valueChanged, [this] { HintTargetChanged(this); });
  SetBounds(0, 0, 121, 97);
}

TreeView::~TreeView() = default;

// Unchanged text changes nothing and reports no hint change.
void TreeNode::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  if (auto* item = ItemOf(this)) item->setText(0, Q(text));
  HintTargetChanged(tree_);
}

int TreeNode::Level() const {
  int level = 0;
  for (const TreeNode* p = parent_; p; p = p->parent_) ++level;
  return level;
}

// A linear search through nodes_.
int TreeNode::AbsoluteIndex() const {
  const auto& nodes = tree_->nodes_;
  return static_cast<int>(std::find(nodes.begin(), nodes.end(), this) - nodes.begin());
}

// A node without a row counts as collapsed.
bool TreeNode::Expanded() const { return ItemOf(this) && ItemOf(this)->isExpanded(); }
void TreeNode::Expand() {
  if (auto* item = ItemOf(this)) item->setExpanded(true);
}
void TreeNode::Collapse() {
  if (auto* item = ItemOf(this)) item->setExpanded(false);
}

// Example of the order this gives: Add(nullptr, "A"), Add(nullptr, "B"), Add(A, "a1") leaves
// nodes_ as A, a1, B, so a1 has AbsoluteIndex 1.
TreeNode* TreeView::Add(TreeNode* parent, const std::string& text) {
  auto node = std::make_unique<TreeNode>();
  TreeNode* n = node.get();
  n->tree_ = this;
  n->parent_ = parent;
  n->text_ = text;
  auto* item = new QTreeWidgetItem(QStringList{Q(text)});
  item->setData(0, kNodeRole, QVariant::fromValue(static_cast<void*>(n)));
  n->item_ = item;
  if (parent) {
    parent->children_.push_back(n);
    // The parent must be a node of this view; its row takes the new row as last child.
    ItemOf(parent)->addChild(item);
  } else {
    WidgetOf(*this)->addTopLevelItem(item);
  }
  owned_.push_back(std::move(node));
  Reindex();
  HintTargetChanged(this);
  return n;
}

// Walks top-level nodes in owned_ order, each with its children_ depth first; rebuilt in full on
// every Add.
void TreeView::Reindex() {
  nodes_.clear();
  std::function<void(TreeNode*)> walk = [&](TreeNode* n) {
    nodes_.push_back(n);
    for (TreeNode* c : n->children_) walk(c);
  };
  for (const auto& n : owned_)
    if (!n->parent_) walk(n.get());
}

void TreeView::Clear() {
  // hot_ is dropped before the nodes are freed; any TreeNode pointer kept elsewhere is invalid
  // after Clear.
  hot_ = nullptr;
  WidgetOf(*this)->clear();
  nodes_.clear();
  owned_.clear();
  HintTargetChanged(this);
}

TreeNode* TreeView::Node(int i) const {
  // An index outside 0..Count()-1 gives nullptr.
  return (i >= 0 && i < Count()) ? nodes_[static_cast<std::size_t>(i)] : nullptr;
}

int TreeView::TopLevelCount() const { return WidgetOf(*this)->topLevelItemCount(); }
void TreeView::FullExpand() { WidgetOf(*this)->expandAll(); }
void TreeView::FullCollapse() { WidgetOf(*this)->collapseAll(); }

TreeNode* TreeView::Selected() const { return NodeOf(WidgetOf(*this)->currentItem()); }

void TreeView::SetSelected(TreeNode* node) {
  TreeWidget* w = WidgetOf(*this);
  // A null node clears both the current row and the selection.
  if (!node) {
    w->setCurrentItem(nullptr);
    w->clearSelection();
    return;
  }
  w->setCurrentItem(ItemOf(node));
  // A selected node is also scrolled into view.
  w->scrollToItem(ItemOf(node));
}

// x and y are viewport coordinates, as QTreeWidget::itemAt takes them.
TreeNode* TreeView::GetNodeAt(int x, int y) const { return NodeOf(WidgetOf(*this)->itemAt(QPoint(x, y))); }

TRect TreeView::NodeRect(const TreeNode* node) const {
  // A null node gives an empty rectangle.
  if (!node) return {};
  return FromQRect(WidgetOf(*this)->visualItemRect(ItemOf(node)));
}

}  // namespace platform
