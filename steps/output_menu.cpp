/*
 * Shows the menu on the screen only, then reads an integer that passes the caller's check.
 */
#include "steps/output_menu.h"

#include "dialogue/answers.h"
#include "dialogue/catalogue.h"

namespace talax {

int menu_answer(Session& s, MessageId menu, int highest, const IntegerCheck& fits) {
  mess(s, Show::screen, menu);
  return iread_where(s, " ", 0, highest, fits);
}

}  // namespace talax
