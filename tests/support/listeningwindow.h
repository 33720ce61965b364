#pragma once

#include "message.h"
#include "tablewindow.h"

#include <QList>

// The real window whose boxes only remember what they were asked.
class ListeningWindow final : public TableWindow
{
public:
    using TableWindow::TableWindow;
    QList<Message::Id> asked;
    Answer ask(const Message &message) override
    {
        asked << message.id;
        return message.isQuestion() ? Answer::Yes : Answer::Ok;
    }
};
