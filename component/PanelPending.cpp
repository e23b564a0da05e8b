/*
 * Gives fixed answers: an automatic width of 0, and false from the updates and the form queries.
 */
#include "component/StatusBar.h"
int32_t TPanelItem::CalcAutoWidth() const {
  return 0;
}
bool TPanelItem::UpdateEnabled() {
  return false;
}
bool TPanelItem::UpdateContent() {
  return UpdateEnabled();
}
bool TCustomStatusBarZorv::IsOwnedByForm() const {
  return false;
}
bool TCustomStatusBarZorv::HasSizeableParentForm() const {
  return false;
}
