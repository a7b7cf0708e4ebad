// Nothing the table writes is cut off, in any language the game speaks: each control's
// longest text (every template it can show, filled with the widest names and numbers) fits
// the control in its font, at the screen's pixel density (this program also runs under
// QT_SCALE_FACTOR=2). The status line may draw a long sentence smaller, never cut.

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <vector>

#include "GuiSupport.h"
#include "model/BoardTexts.h"
#include "model/Catalogue.h"
#include "model/LogTexts.h"
#include "model/Texts.h"
#include "qt/AboutDialog.h"
#include "qt/ActBubble.h"
#include "qt/FittingLabel.h"
#include "qt/Language.h"
#include "qt/StatisticsDialog.h"
#include "qt/TableWidgets.h"

namespace canvora::guitest {
namespace {

const std::vector<QString> Languages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                        QStringLiteral("es")};

std::vector<QString> names(const auto& catalogueNames)
{
  std::vector<QString> all;
  for (std::size_t i = 1; i < catalogueNames.size(); ++i) all.push_back(QString::fromUtf8(catalogueNames[i].data()));
  return all;
}

// The values a placeholder can stand for; each text is tried with all of them, and the widest
// counts. Numbers are as wide as the game lets them be.
using Values = std::map<QString, std::vector<QString>>;
Values widestValues()
{
  const std::vector<QString> seats = names(SeatName);
  return {{QStringLiteral("seat"), seats},
          {QStringLiteral("buyer"), seats},
          {QStringLiteral("seller"), seats},
          {QStringLiteral("artist"), names(ArtistName)},
          {QStringLiteral("amount"), {QStringLiteral("999")}},
          {QStringLiteral("price"), {QStringLiteral("999")}},
          {QStringLiteral("money"), {QStringLiteral("1999")}},
          {QStringLiteral("total"), {QStringLiteral("120")}},
          {QStringLiteral("sold"), {QStringLiteral("5")}},
          {QStringLiteral("limit"), {QStringLiteral("5")}},
          {QStringLiteral("round"), {QStringLiteral("4")}},
          {QStringLiteral("payout"), {QStringLiteral("30")}}};
}

// Every filling of `words` with the values of its placeholders.
QStringList fillings(const QString& words, const Values& values)
{
  QStringList done{words};
  for (const auto& [name, choices] : values) {
    const QString mark = QLatin1Char('{') + name + QLatin1Char('}');
    if (!words.contains(mark)) continue;
    QStringList next;
    for (const QString& partly : done)
      for (const QString& value : choices) next << QString(partly).replace(mark, value);
    done = next;
  }
  return done;
}

QString words(const TextTemplate& text) { return QString::fromStdString(translated(text)); }

// What keeps `text` from showing whole in `widget`, as it draws it; empty where nothing does.
QString cutOff(QWidget* widget, const QString& text)
{
  const auto outside = [&](const QRect& area, const QRect& needed) {
    return area.contains(needed) ? QString()
                                 : QStringLiteral("needs %1x%2, has %3x%4")
                                       .arg(needed.width())
                                       .arg(needed.height())
                                       .arg(area.width())
                                       .arg(area.height());
  };
  if (auto* button = qobject_cast<gui::CaptionButton*>(widget)) {
    const QRect area = button->captionArea();
    return outside(area, button->fontMetrics().boundingRect(area, gui::CaptionButton::CaptionFlags, text));
  }
  if (auto* fitting = qobject_cast<gui::FittingLabel*>(widget)) {
    const QFont font = fitting->fontFitting(text);
    const QRect area = fitting->contentsRect();
    return outside(area, QFontMetrics(font).boundingRect(area, static_cast<int>(fitting->alignment()), text));
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QRect area =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap()) {
      // Lines, not pixels: the last line's leading may stand out of a label that shows it whole.
      const QFontMetrics metrics = label->fontMetrics();
      const QRect needed = metrics.boundingRect(area, static_cast<int>(label->alignment()) | Qt::TextWordWrap, text);
      const int lines = qRound(double(needed.height()) / metrics.lineSpacing());
      const int room = std::max(1, qRound(double(area.height()) / metrics.lineSpacing()));
      return needed.width() <= area.width() && lines <= room
                 ? QString()
                 : QStringLiteral("needs %1 lines %2 wide, has %3 lines %4 wide")
                       .arg(lines)
                       .arg(needed.width())
                       .arg(room)
                       .arg(area.width());
    }
    // One line: a label's own font may stand taller than its place (the seat names do, and
    // keep their letters in it), so the width is what cuts.
    const int needed = label->fontMetrics().horizontalAdvance(text);
    return needed <= area.width() ? QString() : QStringLiteral("needs %1 wide, has %2").arg(needed).arg(area.width());
  }
  return QStringLiteral("no measure for a %1").arg(QString::fromLatin1(widget->metaObject()->className()));
}

// What each control of the table can show.
struct Shows {
  std::vector<std::string> controls;
  std::vector<TextTemplate> texts;
};

std::vector<Shows> tableTexts()
{
  namespace b = texts::board;
  namespace p = texts::panel;
  namespace s = texts::status;
  namespace k = texts::kind;
  return {
      {{"BidButton"}, {p::Bid}},
      {{"AW_pass"}, {p::Pass}},
      {{"BW_confirm"}, {p::ConfirmBid, p::ConfirmPrice, p::Ok, p::NextRound, p::ShowHistory, p::HideHistory}},
      {{"CanSecond"}, {b::CancelDouble}},
      {{"NoSecondCard"}, {b::NoSecondCard}},
      {{"SoldLbl(1)", "SoldLbl(2)", "SoldLbl(3)", "SoldLbl(4)", "SoldLbl(5)"}, {b::Sold}},
      {{"WorthLbl(1)", "WorthLbl(2)", "WorthLbl(3)", "WorthLbl(4)", "WorthLbl(5)"}, {b::Total}},
      {{"AW_ArtName", "AW_AucType", "AW_Seller", "AW_High"},
       {p::ArtistHeading,
        p::Artist,
        p::PairArtist,
        p::KindHeading,
        k::HiddenPanel,
        k::FixedPanel,
        k::OnceAroundPanel,
        k::OpenPanel,
        p::LoneDouble,
        p::SellerHeading,
        p::Seller,
        p::HighHeading,
        p::HighLoneDouble,
        p::HighToCome,
        p::HighSealed,
        p::HighNone,
        p::High,
        p::Price,
        p::Free,
        p::NoSingle,
        p::Place}},
      {{"status"}, {s::Wins,           s::PickPainting,   s::SelectSecond,
                    s::Completion,     s::EndsTheRound,   s::SeatEndsRound,
                    s::KeptForFreeHis, s::KeptForFreeHer, s::KeptForFreeYou,
                    s::EnterBid,       s::EnterPrice,     s::Purchase,
                    s::BoughtBy,       s::PairBoughtBy,   s::SoldTo,
                    s::Purchases,      s::PurchasesPair,  s::BestComputerBid,
                    s::Outbid,         s::ForcedToBuyOwn, s::ForcedToBuyOwnPair}},
  };
}

// The status line's sentences that follow another on it: the computers' best bid after a
// sale, the end of the round after a lone double's completion, every winner of a tie.
QStringList joinedStatusLines(const Values& values)
{
  namespace s = texts::status;
  const auto joined = [](const QString& first, const QString& next) {
    return words(s::Joined).replace(QStringLiteral("{first}"), first).replace(QStringLiteral("{next}"), next);
  };
  QStringList lines;
  for (const TextTemplate& sale : {s::BoughtBy, s::PairBoughtBy, s::SoldTo, s::Purchases, s::PurchasesPair})
    for (const QString& first : fillings(words(sale), values))
      lines << joined(first, fillings(words(s::BestComputerBid), values).constFirst());
  for (const QString& first : fillings(words(s::Completion), values))
    for (const TextTemplate& end : {s::EndsTheRound, s::SeatEndsRound})
      lines << joined(first, fillings(words(end), values).constFirst());
  QString everyWinner;
  for (const QString& seat : names(SeatName)) {
    const QString wins = QString(words(s::Wins)).replace(QStringLiteral("{seat}"), seat);
    everyWinner = everyWinner.isEmpty() ? wins : joined(everyWinner, wins);
  }
  return lines << everyWinner;
}

// What was measured, for the report: how many texts, and the smallest a line that draws
// long words smaller drew any.
struct Measured {
  int texts = 0;
  double smallestShare = 1.0;
  QString smallest;

  void count(QWidget* widget, const QString& text)
  {
    ++texts;
    if (auto* fitting = qobject_cast<gui::FittingLabel*>(widget)) {
      const double share =
          double(QFontInfo(fitting->fontFitting(text)).pixelSize()) / QFontInfo(fitting->font()).pixelSize();
      if (share < smallestShare) {
        smallestShare = share;
        smallest = widget->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
      }
    }
  }
};

// One line per text that does not show whole.
QStringList tableCutOffs(gui::MainWindow& window, Measured& measured)
{
  const Values values = widestValues();
  QStringList faults;
  const auto check = [&](const std::string& control, const QStringList& texts) {
    QWidget* widget = window.widgetFor(control);
    if (!widget) {
      faults << QStringLiteral("%1: no widget").arg(QString::fromStdString(control));
      return;
    }
    for (const QString& text : texts) {
      measured.count(widget, text);
      if (const QString why = cutOff(widget, text); !why.isEmpty())
        faults << QStringLiteral("%1 \"%2\": %3").arg(QString::fromStdString(control), text, why);
    }
  };
  for (const Shows& shows : tableTexts()) {
    QStringList texts;
    for (const TextTemplate& text : shows.texts) texts << fillings(words(text), values);
    for (const std::string& control : shows.controls) check(control, texts);
  }
  check("status", joinedStatusLines(values));
  // What a computer seat did, beside its name, in a frame of its moves.
  if (auto* bubble = window.findChild<QLabel*>(QStringLiteral("happening"))) {
    namespace a = texts::act;
    bubble->setGeometry(gui::ActBubble::placeBeside(1));
    for (const TextTemplate& text :
         {a::Offers,        a::OffersPair, a::LoneDouble, a::AddsSecond,  a::AddsNone,
          a::KeepsFree,     a::SetsPrice,  a::Declines,   a::NobodyOpens, a::Opens,
          a::Bids,          a::Passes,     a::HighBid,    a::SealedBid,   a::Buys,
          a::KeepsIt,       a::BuysBack,   a::Wins,       a::OffersFifth, a::OffersFourthAndFifth,
          a::CompletesFifth})
      for (const QString& act : fillings(words(text), values)) {
        measured.count(bubble, act);
        if (const QString why = cutOff(bubble, act); !why.isEmpty())
          faults << QStringLiteral("act bubble \"%1\": %2").arg(act, why);
      }
  } else {
    faults << QStringLiteral("no act bubble");
  }
  // A seat's name label shows only its own name.
  for (int seat = 1; seat <= SeatCount; ++seat) {
    Values own = values;
    own[QStringLiteral("seat")] = {QString::fromUtf8(SeatName[seat].data())};
    QStringList texts;
    for (const TextTemplate& text : {texts::board::SeatMoney, texts::board::SeatMoneyRight})
      texts << fillings(words(text), own);
    check("nameLbl(" + std::to_string(seat) + ")", texts);
  }
  return faults;
}

// The About box and the statistics show their words whole too: a label within its place,
// a heading within its column, and no column pushed out of sight.
QStringList dialogCutOffs(gui::MainWindow& window)
{
  QStringList faults;
  window.actionFor("mnuAbout")->trigger();
  if (QWidget* about = window.aboutBox()) {
    for (QLabel* label : about->findChildren<QLabel*>())
      if (label->isVisible() && !label->text().isEmpty() && label->pixmap().isNull())
        if (const QString why = cutOff(label, label->text()); !why.isEmpty())
          faults << QStringLiteral("About \"%1\": %2").arg(label->text(), why);
    for (QPushButton* button : about->findChildren<QPushButton*>())
      if (button->isVisible() && button->fontMetrics().horizontalAdvance(button->text()) > button->width())
        faults << QStringLiteral("About button \"%1\"").arg(button->text());
    about->close();
  } else {
    faults << QStringLiteral("no About box");
  }
  QTimer::singleShot(0, [&] {
    auto* dialog = window.findChild<gui::StatisticsDialog*>(QStringLiteral("statisticsDialog"));
    if (!dialog) return;
    QTableWidget* table = dialog->table();
    if (table->horizontalScrollBar()->isVisible() && dialog->width() < dialog->screen()->availableGeometry().width())
      faults << QStringLiteral("Statistics: the table scrolls sideways in a %1 pixel wide dialog").arg(dialog->width());
    for (int column = 0; column < table->columnCount(); ++column) {
      const QString heading = table->horizontalHeaderItem(column)->text();
      QHeaderView* header = table->horizontalHeader();
      const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      const int needed =
          header->fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignCenter, heading).width() + 2 * margin;
      if (needed > table->horizontalHeader()->sectionSize(column))
        faults << QStringLiteral("Statistics heading \"%1\": needs %2, has %3")
                      .arg(heading)
                      .arg(needed)
                      .arg(table->horizontalHeader()->sectionSize(column));
    }
    dialog->close();
  });
  window.findChild<QAction*>(QStringLiteral("statistics"))->trigger();
  return faults;
}

class TextFit : public ::testing::TestWithParam<QString> {};

TEST_P(TextFit, EveryTextOfTheTableAndTheDialogsShowsWhole)
{
  gui::LanguageTranslations language{QLocale(GetParam())};
  ASSERT_EQ(language.language(), GetParam()) << "the game ships this language";
  auto window = openWindow();
  startNewGame(*window);
  Measured measured;
  EXPECT_EQ(tableCutOffs(*window, measured), QStringList());
  std::cout << GetParam().toStdString() << ": " << measured.texts
            << " texts of the table measured; the smallest drawn at " << qRound(measured.smallestShare * 100)
            << "% of its line's size: " << measured.smallest.toStdString() << std::endl;
  EXPECT_EQ(dialogCutOffs(*window), QStringList());
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TextFit, ::testing::ValuesIn(Languages),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace canvora::guitest
