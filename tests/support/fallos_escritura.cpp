/*
 * Runs an action under a real write failure, either a file-size limit for the process or a folder
 * left only readable and searchable by its owner. The previous state is restored by a guard object
 * even if the action throws.
 */
#include "fallos_escritura.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <csignal>

namespace cronavel {

namespace {

constexpr rlim_t kTamanoMaximo = 16;

// Deshace el fallo también si la acción lanza una excepción.
class Deshacer {
public:
    // The destructor runs the stored undo action unconditionally. Copying is deleted so the action
    // cannot run twice.
    explicit Deshacer(std::function<void()> deshacer) : deshacer_(std::move(deshacer)) {}
    ~Deshacer() { deshacer_(); }
    Deshacer(const Deshacer&) = delete;
    Deshacer& operator=(const Deshacer&) = delete;

private:
    std::function<void()> deshacer_;
};

}  // namespace

const char* nombreFallo(Fallo fallo) {
    return fallo == Fallo::TamanoMaximo ? "TamanoMaximo" : "CarpetaSinPermiso";
}

QString motivoFallo(Fallo fallo) {
    return fallo == Fallo::TamanoMaximo
               ? QStringLiteral("el fichero supera el tamaño máximo permitido")
               : QStringLiteral("permiso denegado");
}

// Root ignores folder permissions, so only the size limit can fail when the effective user id is
// 0.
bool falloPosible(Fallo fallo) { return fallo != Fallo::CarpetaSinPermiso || geteuid() != 0; }

void conFallo(Fallo fallo, const QString& carpeta, const std::function<void()>& accion) {
    if (fallo == Fallo::CarpetaSinPermiso) {
        const QFile::Permissions antes = QFile::permissions(carpeta);
        // If this assertion fails, the function returns before the action runs and nothing needs
        // undoing.
        ASSERT_TRUE(QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner));
        // The guard is created only after the change succeeded, and restores the permissions read
        // beforehand.
        const Deshacer deshacer([&] { QFile::setPermissions(carpeta, antes); });
        accion();
        return;
    }
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    rlimit limitado = antes;
    // Only the soft limit is lowered; the hard limit is kept, so raising the soft limit back later
    // is allowed.
    limitado.rlim_cur = kTamanoMaximo;
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. While it is ignored,
    // the write fails with EFBIG instead. The previous handler is kept for the restore.
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limitado), 0);
    const Deshacer deshacer([&] {
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, senal);
    });
    accion();
}

}  // namespace cronavel
