#pragma once

#include "Scenes/SceneClasses/ParentSceneClass.h"

namespace Scenes::SceneClasses {

/// The message box: a title, a text, and one or two buttons that each close it and run an action.
class AlertOverlayClass : public ParentSceneClass {
public:
    using Route = AlertOverlay;

    explicit AlertOverlayClass(const Views::Context& context);

    void create() override;
    void show(Phase phase) override;
    [[nodiscard]] bool awaitsAnswer() const override { return params<Route>().mustBeAnswered && !isAnswered_; }

private:
    struct ButtonLook {
        const char* id;
        const char* iconImage;
        const char* labelImage;
    };

    [[nodiscard]] double heightAt(double ratioOnPhone, double ratioOnTablet) const;
    void buildButtons(const Route& alert);
    ButtonComponent& buildButton(ButtonLook look, const std::optional<std::string>& label,
                                 const std::function<void()>& action);
    void buildBody(const Route& alert);
    void close();

    Rect& dim_;
    Group& content_;
    std::vector<ButtonComponent*> buttons_;
    bool isAnswered_ = false;
};

} // namespace Scenes::SceneClasses
