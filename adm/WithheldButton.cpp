/*
 * The button shows only while the last visibility asked for is true and nothing withholds it.
 */
#include "WithheldButton.h"

WithheldButton::WithheldButton(QWidget *parent) : QPushButton(parent)
{
}

void WithheldButton::setWithheld(bool withhold)
{
    withheld = withhold;
    QPushButton::setVisible(asked && !withheld);
}

void WithheldButton::setVisible(bool visible)
{
    asked = visible;
    QPushButton::setVisible(visible && !withheld);
}
