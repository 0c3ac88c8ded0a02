#pragma once

#include <functional>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/gui/fenetres.h"

namespace talvix::qt {

/// A window of the multiple-document frame. It closes only when its owner destroys it.
class SousFenetre final : public QMdiSubWindow {
public:
    SousFenetre(QMdiArea& zone, QWidget* contenu, Qt::WindowFlags boutons);

    /// Shows it as the current document.
    void ouvre(std::function<void()> sur_fermeture, std::function<void()> sur_focus = {});

    void active();
    bool est_active() const { return zone_.currentSubWindow() == this; }
    void signale_focus() const { appelle(sur_focus_); }

    /// Takes it off the screen now, and deletes it once none of its events is being handled.
    void detruit();

private:
    void closeEvent(QCloseEvent* evenement) override;
    void appelle(const std::function<void()>& gestionnaire) const;

    QMdiArea& zone_;
    std::function<void()> sur_fermeture_;
    std::function<void()> sur_focus_;
};

/// The program's handle on a document window.
template <std::derived_from<Fenetre> Genre>
class Document : public Genre {
public:
    Document(QMdiArea& zone, QWidget* contenu, Qt::WindowFlags boutons)
        : fenetre_(*new SousFenetre(zone, contenu, boutons)) {}
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    ~Document() override { fenetre_.detruit(); }

    void active_fenetre() final { fenetre_.active(); }
    bool est_active() const final { return fenetre_.est_active(); }

    SousFenetre& fenetre() const { return fenetre_; }

private:
    SousFenetre& fenetre_;
};

}  // namespace talvix::qt
