/*
 * Help window that shows pages from Qt resources in a text browser with back and forward history.
 * At construction it builds an index from the contents page and the pages it links to. It keeps
 * each page's title and its plain text, folded to lowercase without accents. Typing in the search
 * box hides index entries that lack any of the words and highlights matches in the shown page.
 * Enter selects the next occurrence of the first word. Index rows correspond one-to-one to entries
 * of indice_. The selected row follows the shown page through sourceChanged, with signals blocked
 * so selecting a row does not reload the page.
 */
#include "ui/ventanas/form_ayuda.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

#include "ui/base/fuentes.h"
#include "ui/base/twips.h"

namespace cronavel {

namespace {

// La ayuda habla la lengua de las ventanas: la traducción cargada dice la
// carpeta de sus páginas.
QString idioma() {
    // Without a loaded translation, tr returns the source text, so the Spanish folder is used.
    return Form_ayuda::tr("es", "carpeta de las páginas de la ayuda en esta lengua");
}

QUrl direccion(const QString& pagina) {
    // With "es" this gives "qrc:/cronavel/ayuda/es/<page>", a URL the browser resolves from the
    // resources.
    return QUrl(QStringLiteral("qrc") + carpetaAyuda(idioma()) + pagina);
}

QString leerPagina(const QString& fichero) {
    QFile f(carpetaAyuda(idioma()) + fichero);
    // A page that cannot be opened yields an empty string, giving its entry an empty title and
    // text.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Cada letra sin tilde ni diéresis y en minúscula: "maquina" encuentra
// "Máquina". Un carácter da siempre uno, así que una posición del texto
// plegado es la misma en el documento.
QString plegar(QString texto) {
    for (QChar& c : texto) {
        // The first character of a canonical decomposition is the base letter: "á" decomposes into
        // "a" plus a combining accent and becomes "a". Letters are replaced in place, so the
        // length never changes.
        if (c.decompositionTag() == QChar::Canonical) c = c.decomposition().at(0);
        c = c.toLower();
    }
    return texto;
}

}  // namespace

QString carpetaAyuda(const QString& idioma) {
    // The trailing slash lets a file name be appended directly.
    return QStringLiteral(":/cronavel/ayuda/") + idioma + u'/';
}

Form_ayuda::Form_ayuda(Programa& programa)
    : Ventana(programa, QStringLiteral("Form_ayuda"), Fondo::Propio) {
    setWindowTitle(tr("Ayuda de Cronavel"));
    QWidget* a = area();

    auto* etiqueta = crear<QLabel>(a, "Label1", QRect(), tr("&Buscar:"));
    TextBuscar = crear<QLineEdit>(a, "TextBuscar", QRect());
    TextBuscar->setClearButtonEnabled(true);
    etiqueta->setBuddy(TextBuscar);
    Indice = crear<QListWidget>(a, "Indice", QRect());
    Indice->setWordWrap(true);
    Pagina = crear<QTextBrowser>(a, "Pagina", QRect());
    Pagina->setFont(fuente(QStringLiteral("Arial"), 10));
    // Clicked links are not handed to the system; the browser navigates by itself.
    Pagina->setOpenExternalLinks(false);

    CmdAtras = crear<QPushButton>(a, "CmdAtras", QRect(), tr("&Atrás"));
    CmdAdelante = crear<QPushButton>(a, "CmdAdelante", QRect(), tr("A&delante"));
    auto* contenido = crear<QPushButton>(a, "CmdContenido", QRect(), tr("&Contenido"));
    auto* volver = crear<QPushButton>(a, "CmdVolver", QRect(), tr("&Volver"));
    for (QPushButton* b : {CmdAtras, CmdAdelante, contenido, volver})
        b->setFixedSize(tamanoTwips(1095, 400));
    // The backwardAvailable and forwardAvailable signals connected below enable these buttons once
    // history exists.
    CmdAtras->setEnabled(false);
    CmdAdelante->setEnabled(false);
    // As the cancel button, Volver also answers Esc.
    fijarBotonCancelar(volver);

    // El índice a la izquierda con la búsqueda encima, la página a la
    // derecha y los botones debajo; al agrandar la ventana crece la página.
    const int hueco = aPixeles(120);
    auto* rejilla = new QGridLayout(a);
    rejilla->setContentsMargins(hueco, hueco, hueco, hueco);
    rejilla->setSpacing(hueco);
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(etiqueta);
    busqueda->addWidget(TextBuscar);
    rejilla->addLayout(busqueda, 0, 0);
    rejilla->addWidget(Indice, 1, 0);
    rejilla->addWidget(Pagina, 0, 1, 2, 1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {CmdAtras, CmdAdelante, contenido}) botones->addWidget(b);
    botones->addStretch();
    botones->addWidget(volver);
    rejilla->addLayout(botones, 2, 0, 1, 2);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(1, 1);
    Indice->setFixedWidth(aPixeles(3000));
    a->setMinimumSize(tamanoTwips(7200, 4800));
    resize(tamanoTwips(12000, 8400));

    // Loaded before the signal connections below, so filling the list triggers no handler.
    cargarIndice();

    conectar(CmdAtras, &Form_ayuda::CmdAtras_Click);
    conectar(CmdAdelante, &Form_ayuda::CmdAdelante_Click);
    conectar(contenido, &Form_ayuda::CmdContenido_Click);
    conectar(volver, &Form_ayuda::CmdVolver_Click);
    connect(Pagina, &QTextBrowser::backwardAvailable, CmdAtras, &QPushButton::setEnabled);
    connect(Pagina, &QTextBrowser::forwardAvailable, CmdAdelante, &QPushButton::setEnabled);
    connect(Pagina, &QTextBrowser::sourceChanged, this, &Form_ayuda::paginaMostrada);
    connect(Indice, &QListWidget::currentRowChanged, this,
            [this] { protegido([this] { Indice_Click(); }); });
    connect(TextBuscar, &QLineEdit::textChanged, this,
            [this] { protegido([this] { TextBuscar_Change(); }); });
    connect(TextBuscar, &QLineEdit::returnPressed, this,
            [this] { protegido([this] { TextBuscar_Intro(); }); });
}

void Form_ayuda::cargarIndice() {
    QStringList ficheros{kPaginaContenido};
    // Captures a name ending in .html that has no quote, '#', '/' or ':' before it. Links into
    // folders or with a scheme are left out, and a name linked twice is indexed once.
    static const QRegularExpression enlace(QStringLiteral(R"(href="([^"#/:]+\.html))"));
    for (const auto& m : enlace.globalMatch(leerPagina(kPaginaContenido)))
        if (!ficheros.contains(m.captured(1))) ficheros.push_back(m.captured(1));
    for (const QString& fichero : ficheros) {
        // A fresh document for each page, used only to get the title and the plain text.
        QTextDocument documento;
        // Las direcciones relativas de la página (su hoja de estilo) se
        // buscan entre los recursos de la ayuda.
        documento.setBaseUrl(direccion(fichero));
        documento.setHtml(leerPagina(fichero));
        const QString titulo = documento.metaInformation(QTextDocument::DocumentTitle);
        // An entry is pushed to indice_ and to the list together, so row i is always indice_[i].
        indice_.push_back({fichero, titulo, plegar(documento.toPlainText())});
        auto* entrada = new QListWidgetItem(titulo, Indice);
        entrada->setToolTip(titulo);
    }
}

void Form_ayuda::mostrar(const QString& pagina) {
    // setSource emits sourceChanged, which runs paginaMostrada and moves the index selection to
    // the page.
    Pagina->setSource(direccion(pagina));
    mostrarDelante();
}

QString Form_ayuda::paginaActual() const { return Pagina->source().fileName(); }

void Form_ayuda::paginaMostrada(const QUrl& direccion) {
    const QString fichero = direccion.fileName();
    const auto it = std::find_if(indice_.begin(), indice_.end(),
                                 [&](const Entrada& e) { return e.fichero == fichero; });
    // Without the blocker, setCurrentRow would fire currentRowChanged and Indice_Click would load
    // the page again. A page not in the index clears the selection (row -1).
    const QSignalBlocker sinAviso(Indice);
    Indice->setCurrentRow(it == indice_.end() ? -1 : static_cast<int>(it - indice_.begin()));
    resaltar();
}

void Form_ayuda::CmdAtras_Click() { Pagina->backward(); }

void Form_ayuda::CmdAdelante_Click() { Pagina->forward(); }

void Form_ayuda::CmdContenido_Click() { Pagina->setSource(direccion(kPaginaContenido)); }

void Form_ayuda::CmdVolver_Click() { close(); }

void Form_ayuda::Indice_Click() {
    const int fila = Indice->currentRow();
    // Row -1, or a row beyond the index, loads nothing.
    if (fila >= 0 && fila < static_cast<int>(indice_.size()))
        Pagina->setSource(direccion(indice_[static_cast<std::size_t>(fila)].fichero));
}

QStringList Form_ayuda::palabras() const {
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    // An empty or blank search gives an empty list.
    return plegar(TextBuscar->text()).split(blancos, Qt::SkipEmptyParts);
}

bool Form_ayuda::contiene(const Entrada& entrada, const QStringList& buscadas) const {
    // all_of over an empty list is true, so with no words every page matches and the whole index
    // shows.
    return std::all_of(buscadas.begin(), buscadas.end(),
                       [&](const QString& p) { return entrada.texto.contains(p); });
}

void Form_ayuda::TextBuscar_Change() {
    // El índice deja ver solo las páginas que tienen todas las palabras.
    const QStringList buscadas = palabras();
    for (std::size_t i = 0; i < indice_.size(); ++i)
        Indice->item(static_cast<int>(i))->setHidden(!contiene(indice_[i], buscadas));
    resaltar();
}

void Form_ayuda::TextBuscar_Intro() {
    // Intro lleva a la siguiente aparición de la primera palabra: en la
    // página mostrada, desde lo seleccionado, y si no hay más, en la
    // siguiente página del índice que tenga todas las palabras.
    const QStringList buscadas = palabras();
    if (buscadas.isEmpty()) return;
    const QString& primera = buscadas.front();
    const auto seleccionar = [&](int desde) {
        const int k = plegar(Pagina->document()->toPlainText()).indexOf(primera, desde);
        if (k < 0) return false;
        QTextCursor cursor(Pagina->document());
        cursor.setPosition(k);
        cursor.setPosition(k + static_cast<int>(primera.size()), QTextCursor::KeepAnchor);
        Pagina->setTextCursor(cursor);
        Pagina->ensureCursorVisible();
        return true;
    };
    const int n = static_cast<int>(indice_.size());
    const int actual = Indice->currentRow();
    // The current page is searched first, from the end of the selection, but only when it holds
    // every word. Otherwise it falls through to the other pages.
    if (actual >= 0 && contiene(indice_[static_cast<std::size_t>(actual)], buscadas) &&
        seleccionar(Pagina->textCursor().selectionEnd()))
        return;
    // With n = 5 and actual = 3, i takes 4, 0, 1, 2, 3. The last step comes back to the current
    // page and searches it from the start. With no selected row, max makes the order 1, 2, 3, 4,
    // 0.
    for (int paso = 1; paso <= n; ++paso) {
        const int i = (std::max(actual, 0) + paso) % n;
        if (!contiene(indice_[static_cast<std::size_t>(i)], buscadas)) continue;
        // After a page change, seleccionar(0) searches the newly loaded document from its start.
        if (i != actual) Pagina->setSource(direccion(indice_[static_cast<std::size_t>(i)].fichero));
        seleccionar(0);
        return;
    }
}

void Form_ayuda::resaltar() {
    QList<QTextEdit::ExtraSelection> marcas;
    QTextCharFormat marca;
    marca.setBackground(QColor(255, 226, 110));
    // Folding keeps the length, so a position in this text is the same position in the document.
    const QString texto = plegar(Pagina->document()->toPlainText());
    for (const QString& p : palabras()) {
        // Each search resumes after the previous match, so overlapping occurrences are not marked:
        // "aa" in "aaa" is marked once.
        for (auto k = texto.indexOf(p); k >= 0; k = texto.indexOf(p, k + p.size())) {
            QTextCursor cursor(Pagina->document());
            cursor.setPosition(static_cast<int>(k));
            cursor.setPosition(static_cast<int>(k + p.size()), QTextCursor::KeepAnchor);
            marcas.push_back({cursor, marca});
        }
    }
    // Replaces every earlier mark; with no words the page is left unmarked.
    Pagina->setExtraSelections(marcas);
}

}  // namespace cronavel
