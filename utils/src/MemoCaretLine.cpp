/*
 * Adds up the display lines of the blocks before the caret's, then the caret's line within its own
 * block: after blocks of 3 and 1 lines, a caret on the second line of the next gives 3 + 1 + 1 =
 * 5.
 */
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "zarnel/utils/KestrovUtils.h"

namespace KestrovUtils {

int MemoCaretLine(const QPlainTextEdit& Memo) {
  const QTextDocument& document = *Memo.document();
  const auto* layout = qobject_cast<const QPlainTextDocumentLayout*>(document.documentLayout());
  const int position = Memo.textCursor().selectionStart();
  const QTextBlock caretBlock = document.findBlock(position);
  int line = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Blocks are laid out lazily; without this, one not yet laid out could report no lines.
    if (layout) layout->ensureBlockLayout(block);
    const QTextLayout* blockLayout = block.layout();
    if (block == caretBlock) {
      const QTextLine caretLine = blockLayout->lineForTextPosition(position - block.position());
      return line + (caretLine.isValid() ? caretLine.lineNumber() : 0);
    }
    line += std::max(1, blockLayout->lineCount());
  }
  return line;
}

}  // namespace KestrovUtils
