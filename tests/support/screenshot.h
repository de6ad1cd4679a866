#pragma once
// Renders a widget (a whole window or one control) to a PNG file so a person
// can look at it. Files go to the build folder's screenshots/ unless the path
// is absolute.
#include <string>

class QWidget;

namespace testsupport {

// Returns the full path written, or an empty string when saving failed.
std::string SaveScreenshot(QWidget* widget, const std::string& name);

}  // namespace testsupport
