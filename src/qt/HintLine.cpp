#include "qt/HintLine.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <optional>

#include "model/HintWords.h"
#include "players/GameToWeigh.h"
#include "players/Hint.h"
#include "players/SearchMoves.h"

namespace canvora::gui {

HintLine::HintLine(QWidget* parent) : QLabel(parent)
{
  // A status bar to a screen reader, its words its name (qt/Accessibility.cpp), so that a
  // new hint is read out as the status line is.
  setObjectName(QStringLiteral("hintLine"));
  setWordWrap(true);
  hide();
}

void HintLine::ask(const Game& g, std::uint64_t seed, int playouts)
{
  if (working_) return;
  const unsigned ask = ++asked_;
  if (!dorisDecides(g)) {
    show(QString::fromStdString(nothingToDecideWords()));
    return;
  }
  working_ = true;
  //: Shown while the hint is worked out, for a second at most.
  show(tr("Thinking about a hint..."));
  std::shared_ptr<Game> copy = copyToWeigh(g);
  QPointer<HintLine> self(this);
  QThreadPool::globalInstance()->start([copy, seed, playouts, ask, self] {
    SearchPlayer search(SearchOptions{.playouts = playouts});
    search.newGame(seed);
    const std::optional<HintFacts> facts = hintFor(*copy, search);
    const QString words = QString::fromStdString(facts ? hintWords(*facts) : nothingToDecideWords());
    const bool given = facts.has_value();
    // Back on the window's thread, where the line is looked for: the window may have gone.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, words, ask, given] {
          if (!self) return;
          self->working_ = false;
          if (ask != self->asked_) return;
          self->show(words);
          if (given) Q_EMIT self->hintGiven();
        },
        Qt::QueuedConnection);
  });
}

void HintLine::clear()
{
  ++asked_;
  if (text().isEmpty()) return;
  setText(QString());
  hide();
}

void HintLine::show(const QString& text)
{
  const QString before = this->text();
  setText(text);
  setAccessibleName(text);
  setVisible(!text.isEmpty());
  QAccessibleTextUpdateEvent update(this, 0, before, text);
  QAccessible::updateAccessibility(&update);
  Q_EMIT hintShown(text);
}

}  // namespace canvora::gui
