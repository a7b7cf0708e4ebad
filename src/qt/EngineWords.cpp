/*
 * Routes the engine's text templates through QCoreApplication::translate, with context, comment
 * and count, so Qt's loaded translations and plurals apply.
 */
#include "qt/EngineWords.h"

#include <QCoreApplication>

#include "model/TextTemplate.h"

namespace canvora::gui {
namespace {

std::string qtTranslation(const TextTemplate& text, int count)
{
  return QCoreApplication::translate(text.context, text.source, text.comment, count).toStdString();
}

}  // namespace

void translateEngineWords() { setTranslator(qtTranslation); }

}  // namespace canvora::gui
