/*
 * Fills the table of pointer services with thin wrappers around QGuiApplication;
 * resetPointerServices assigns the same three functions again, which undoes a replacement of one
 * or more of them.
 */
#include "app/views/mouse_handlers_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace cbl {

namespace {

Qt::MouseButtons qtButtons() { return QGuiApplication::mouseButtons(); }
void qtSetOverride(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(QCursor(shape)); }
void qtRestoreOverride() { QGuiApplication::restoreOverrideCursor(); }

} // namespace

PointerServices pointerServices{qtButtons, qtSetOverride, qtRestoreOverride};

void resetPointerServices() { pointerServices = {qtButtons, qtSetOverride, qtRestoreOverride}; }

} // namespace cbl
