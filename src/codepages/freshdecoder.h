#pragma once

#include <QStringDecoder>

// A decoder whose restart() also forgets the errors it has seen. The platform's converters
// that ICU provides keep counting errors across resetState(), so that after one bad
// sequence every later text would seem to hold one as well.
class FreshDecoder : public QStringDecoder
{
public:
    using QStringDecoder::QStringDecoder;

    void restart()
    {
        resetState();
        state.invalidChars = 0;
    }
};
