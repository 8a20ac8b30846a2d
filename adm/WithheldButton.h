#pragma once

#include <QPushButton>

// A wizard button its page can withhold: while withheld it stays hidden whatever the wizard
// asks, so that the page offers no action that has nothing to act on.
class WithheldButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WithheldButton(QWidget *parent = nullptr);

    void setWithheld(bool withheld);
    bool isWithheld() const { return withheld; }

    void setVisible(bool visible) override;

private:
    bool withheld = false;
    bool asked = false;   // the visibility the wizard asked for last
};
