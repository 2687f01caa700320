// The application's main form, as the dictionary's hidden form needs it for its owner. The window
// registers itself once its create event has run, so while it is being created there is none.
#pragma once

namespace Platform {

// Makes form the main form; nullptr forgets the one registered.
void RegisterMainForm(const void* Form);
// The registered main form, or nullptr when none is.
const void* MainForm();

}  // namespace Platform
