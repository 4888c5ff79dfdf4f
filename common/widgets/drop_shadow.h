#pragma once
// The shadow that dialogs put under labels so text stays readable on images.
class QLabel;

void addDropShadow(QLabel* label);
