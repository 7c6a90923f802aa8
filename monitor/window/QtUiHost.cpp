#include "monitor/window/QtUiHost.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>
#include <type_traits>

#include "foundation/runtime/EventLoop.h"
#include "monitor/app/Controles.h"
#include "monitor/window/VistaControles.h"

namespace vero::monitor::janela {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Our own mark for the tray and the window.
QIcon Icone() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(20, 90, 160));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(1, 1, 30, 30, 6, 6);
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygon({QPoint(8, 8), QPoint(16, 24), QPoint(24, 8)}));
  return QIcon(pm);
}

QWidget* Pai(QWidget* janela) { return janela && janela->isVisible() ? janela : nullptr; }

}  // namespace

std::string FiltroQt(const std::string& filtro) {
  std::vector<std::string> partes;
  size_t ini = 0;
  for (;;) {
    size_t fim = filtro.find('|', ini);
    partes.push_back(filtro.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini));
    if (fim == std::string::npos) break;
    ini = fim + 1;
  }
  std::string qt;
  for (size_t i = 0; i + 1 < partes.size(); i += 2) {
    std::string padroes = partes[i + 1];
    for (char& c : padroes) {
      if (c == ';') c = ' ';
    }
    if (!qt.empty()) qt += ";;";
    qt += partes[i] + " (" + padroes + ")";
  }
  return qt;
}

struct TQtUiHost::TDados {
  QPointer<QWidget> janela;
  std::string caption;
  std::unique_ptr<QSystemTrayIcon> bandeja;
  std::unique_ptr<QMenu> menu;
  std::string tituloBalao;
  std::string textoBalao;
};

TQtUiHost::TQtUiHost() : d(std::make_unique<TDados>()) { QApplication::setWindowIcon(Icone()); }

TQtUiHost::~TQtUiHost() = default;

void TQtUiHost::DefinirJanela(QWidget* janela) {
  d->janela = janela;
  if (janela) janela->setWindowTitle(Q(d->caption));
}

bool TQtUiHost::TemBandeja() const { return d->bandeja && d->bandeja->isVisible(); }

TModalResult TQtUiHost::MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType tipo,
                                   TMsgDlgButtons botoes, TModalResult padrao) {
  QMessageBox caixa(Pai(d->janela));
  caixa.setWindowTitle(Q(titulo));
  caixa.setText(Q(texto));
  switch (tipo) {
    case TMsgDlgType::mtWarning:
      caixa.setIcon(QMessageBox::Warning);
      break;
    case TMsgDlgType::mtError:
      caixa.setIcon(QMessageBox::Critical);
      break;
    case TMsgDlgType::mtInformation:
      caixa.setIcon(QMessageBox::Information);
      break;
    case TMsgDlgType::mtConfirmation:
      caixa.setIcon(QMessageBox::Question);
      break;
  }
  switch (botoes) {
    case TMsgDlgButtons::mbOK:
      caixa.setStandardButtons(QMessageBox::Ok);
      break;
    case TMsgDlgButtons::mbOKCancel:
      caixa.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case TMsgDlgButtons::mbYesNo:
      caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case TMsgDlgButtons::mbYesNoCancel:
      caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (padrao) {
    case TModalResult::mrOk:
      caixa.setDefaultButton(QMessageBox::Ok);
      break;
    case TModalResult::mrCancel:
      caixa.setDefaultButton(QMessageBox::Cancel);
      break;
    case TModalResult::mrYes:
      caixa.setDefaultButton(QMessageBox::Yes);
      break;
    case TModalResult::mrNo:
      caixa.setDefaultButton(QMessageBox::No);
      break;
    case TModalResult::mrNone:
      break;
  }
  switch (caixa.exec()) {
    case QMessageBox::Ok:
      return TModalResult::mrOk;
    case QMessageBox::Yes:
      return TModalResult::mrYes;
    case QMessageBox::No:
      return TModalResult::mrNo;
    default:
      return TModalResult::mrCancel;
  }
}

bool TQtUiHost::InputQuery(const std::string& titulo, const std::string& prompt, bool oculto, std::string& valor) {
  QInputDialog caixa(Pai(d->janela));
  caixa.setWindowTitle(Q(titulo));
  caixa.setLabelText(Q(prompt));
  caixa.setInputMode(QInputDialog::TextInput);
  caixa.setTextEchoMode(oculto ? QLineEdit::Password : QLineEdit::Normal);
  caixa.setTextValue(Q(valor));
  if (caixa.exec() != QDialog::Accepted) return false;
  valor = caixa.textValue().toStdString();
  return true;
}

void TQtUiHost::MostrarJanela(TWindowState estado) {
  if (!d->janela) return;
  switch (estado) {
    case TWindowState::wsNormal:
      d->janela->showNormal();
      break;
    case TWindowState::wsMinimized:
      d->janela->showMinimized();
      break;
    case TWindowState::wsMaximized:
      d->janela->showMaximized();
      break;
  }
}

void TQtUiHost::OcultarJanela() {
  if (d->janela) d->janela->hide();
}

void TQtUiHost::MinimizarAplicacao() {
  if (!d->janela) return;
  // In the tray when there is one; on the taskbar otherwise.
  if (TemBandeja()) {
    d->janela->hide();
  } else {
    d->janela->showMinimized();
  }
}

void TQtUiHost::RestaurarAplicacao() {
  if (d->janela && (d->janela->isMinimized() || d->janela->isHidden())) d->janela->showNormal();
}

void TQtUiHost::TrazerParaFrente() {
  if (!d->janela) return;
  d->janela->raise();
  d->janela->activateWindow();
}

void TQtUiHost::AtualizarTitulo(const std::string& caption) {
  d->caption = caption;
  if (d->janela) d->janela->setWindowTitle(Q(caption));
}

void TQtUiHost::TamanhoTela(int& largura, int& altura) {
  QScreen* tela = QGuiApplication::primaryScreen();
  largura = tela ? tela->size().width() : 0;
  altura = tela ? tela->size().height() : 0;
}

void TQtUiHost::AtualizarBandeja(const std::string& hint, const std::string& tituloBalao,
                                 const std::string& textoBalao) {
  d->tituloBalao = tituloBalao;
  d->textoBalao = textoBalao;
  if (!d->bandeja) {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    d->menu = std::make_unique<QMenu>();
    QObject::connect(d->menu->addAction("Restaurar"), &QAction::triggered, [this] {
      if (OnRestaurar) OnRestaurar();
    });
    QObject::connect(d->menu->addAction("Ocultar"), &QAction::triggered, [this] {
      if (OnOcultar) OnOcultar();
    });
    d->menu->addSeparator();
    QObject::connect(d->menu->addAction("Encerrar"), &QAction::triggered, [this] {
      if (OnEncerrar) OnEncerrar();
    });
    d->bandeja = std::make_unique<QSystemTrayIcon>(Icone());
    d->bandeja->setContextMenu(d->menu.get());
    QObject::connect(d->bandeja.get(), &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason r) {
      if (r == QSystemTrayIcon::DoubleClick && OnRestaurar) OnRestaurar();
    });
    d->bandeja->show();
  }
  d->bandeja->setToolTip(Q(hint));
}

namespace {

bool Arquivo(QWidget* pai, const TDialogoArquivo& dialogo, bool salvar, std::string& nome) {
  QFileDialog caixa(pai, Q(dialogo.Titulo), Q(dialogo.PastaInicial), Q(FiltroQt(dialogo.Filtro)));
  caixa.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  caixa.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  std::string extensao = dialogo.ExtensaoPadrao;
  if (extensao.rfind("*.", 0) == 0) extensao.erase(0, 2);
  if (!extensao.empty() && extensao.front() == '.') extensao.erase(0, 1);
  if (!extensao.empty()) caixa.setDefaultSuffix(Q(extensao));
  if (!dialogo.NomeArquivo.empty()) caixa.selectFile(Q(dialogo.NomeArquivo));
  if (caixa.exec() != QDialog::Accepted || caixa.selectedFiles().isEmpty()) return false;
  nome = caixa.selectedFiles().first().toStdString();
  return true;
}

}  // namespace

bool TQtUiHost::AbrirArquivo(const TDialogoArquivo& dialogo, std::string& nome) {
  return Arquivo(Pai(d->janela), dialogo, false, nome);
}

bool TQtUiHost::SalvarArquivo(const TDialogoArquivo& dialogo, std::string& nome) {
  return Arquivo(Pai(d->janela), dialogo, true, nome);
}

bool TQtUiHost::SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) {
  QFileDialog caixa(Pai(d->janela), Q(titulo), Q(pastaInicial));
  caixa.setFileMode(QFileDialog::Directory);
  caixa.setOption(QFileDialog::ShowDirsOnly);
  if (caixa.exec() != QDialog::Accepted || caixa.selectedFiles().isEmpty()) return false;
  pasta = caixa.selectedFiles().first().toStdString();
  return true;
}

TModalResult TQtUiHost::MostrarFormulario(TFormulario& formulario) {
  QDialog caixa(Pai(d->janela));
  caixa.setObjectName("formulario");
  caixa.setWindowTitle(Q(formulario.Caption()));
  auto* layout = new QVBoxLayout(&caixa);
  TModalResult resultado = TModalResult::mrCancel;
  {
    // Gone before the dialog's widgets.
    TVistaControles vista(formulario.Controles());
    if (vista.Paginas().size() == 1) {
      layout->addWidget(vista.Pagina(vista.Paginas().front()));
    } else {
      auto* abas = new QTabWidget;
      for (const std::string& p : vista.Paginas()) abas->addTab(vista.Pagina(p), Q(p));
      layout->addWidget(abas);
    }
    for (const auto& c : formulario.Controles().Todos()) {
      auto* botao = dynamic_cast<TButton*>(c.get());
      auto* widget = qobject_cast<QPushButton*>(vista.Widget(c->Name()));
      if (!botao || !widget) continue;
      // After the button's own OnClick, which the view runs first.
      QObject::connect(widget, &QPushButton::clicked, &caixa, [botao, &resultado, &caixa] {
        if (botao->ModalResult == TModalResult::mrNone) return;
        resultado = botao->ModalResult;
        caixa.accept();
      });
    }
    formulario.AoMostrar();
    vista.Sincronizar();
    caixa.exec();
  }
  formulario.AoFechar(resultado);
  return resultado;
}

bool TQtUiHost::EscolherImpressora(const std::vector<std::string>& impressoras, std::string& impressora) {
  QDialog caixa(Pai(d->janela));
  caixa.setObjectName("impressora");
  caixa.setWindowTitle("Imprimir");
  auto* layout = new QVBoxLayout(&caixa);
  auto* lista = new QListWidget;
  lista->setObjectName("impressoras");
  for (const std::string& i : impressoras) {
    auto* item = new QListWidgetItem(Q(i), lista);
    if (i == impressora) lista->setCurrentItem(item);
  }
  layout->addWidget(lista);
  auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(botoes);
  QPushButton* ok = botoes->button(QDialogButtonBox::Ok);
  // The list's focus puts its current row on the first one without
  // choosing it: the choice is the selection.
  auto escolhida = [lista]() -> QListWidgetItem* {
    const QList<QListWidgetItem*> itens = lista->selectedItems();
    return itens.isEmpty() ? nullptr : itens.first();
  };
  auto atualizar = [escolhida, ok] { ok->setEnabled(escolhida() != nullptr); };
  atualizar();
  QObject::connect(lista, &QListWidget::itemSelectionChanged, &caixa, atualizar);
  QObject::connect(lista, &QListWidget::itemActivated, &caixa, [&caixa, escolhida] {
    if (escolhida() != nullptr) caixa.accept();
  });
  QObject::connect(botoes, &QDialogButtonBox::accepted, &caixa, &QDialog::accept);
  QObject::connect(botoes, &QDialogButtonBox::rejected, &caixa, &QDialog::reject);
  if (caixa.exec() != QDialog::Accepted || escolhida() == nullptr) return false;
  impressora = escolhida()->text().toStdString();
  return true;
}

bool TQtUiHost::EscolherFonte(TFonteDialogo& fonte) {
  QFont inicial(Q(fonte.Nome));
  if (fonte.Tamanho > 0) inicial.setPointSize(fonte.Tamanho);
  inicial.setBold(fonte.Negrito);
  inicial.setItalic(fonte.Italico);
  inicial.setUnderline(fonte.Sublinhado);
  inicial.setStrikeOut(fonte.Riscado);
  QFontDialog caixa(inicial, Pai(d->janela));
  caixa.setOption(QFontDialog::DontUseNativeDialog);
  if (caixa.exec() != QDialog::Accepted) return false;
  const QFont escolhida = caixa.selectedFont();
  fonte.Nome = escolhida.family().toStdString();
  fonte.Tamanho = escolhida.pointSize() > 0 ? escolhida.pointSize() : qRound(escolhida.pointSizeF());
  fonte.Negrito = escolhida.bold();
  fonte.Italico = escolhida.italic();
  fonte.Sublinhado = escolhida.underline();
  fonte.Riscado = escolhida.strikeOut();
  return true;
}

namespace {

// f on the loop's thread, its result and what it raises brought back.
template <class F>
auto NoLaco(F&& f) -> decltype(f()) {
  auto& loop = vero::rtl::EventLoop::Main();
  if (loop.InLoopThread()) return f();
  using R = decltype(f());
  if constexpr (std::is_void_v<R>) {
    loop.Synchronize([&f] { f(); });
  } else {
    std::optional<R> r;
    loop.Synchronize([&] { r.emplace(f()); });
    return std::move(*r);
  }
}

}  // namespace

template <class F>
auto TUiHostNaTela::Chamar(F&& f) -> decltype(f(std::declval<TUiHost&>())) {
  if (TUiHost* outro = fSemTela.load()) return f(*outro);
  return NoLaco([&] { return f(fHost); });
}

TModalResult TUiHostNaTela::MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType tipo,
                                       TMsgDlgButtons botoes, TModalResult padrao) {
  return Chamar([&](TUiHost& h) { return h.MessageBox(texto, titulo, tipo, botoes, padrao); });
}
bool TUiHostNaTela::InputQuery(const std::string& titulo, const std::string& prompt, bool oculto,
                               std::string& valor) {
  return Chamar([&](TUiHost& h) { return h.InputQuery(titulo, prompt, oculto, valor); });
}
void TUiHostNaTela::MostrarJanela(TWindowState estado) {
  Chamar([&](TUiHost& h) { h.MostrarJanela(estado); });
}
void TUiHostNaTela::OcultarJanela() {
  Chamar([&](TUiHost& h) { h.OcultarJanela(); });
}
void TUiHostNaTela::MinimizarAplicacao() {
  Chamar([&](TUiHost& h) { h.MinimizarAplicacao(); });
}
void TUiHostNaTela::RestaurarAplicacao() {
  Chamar([&](TUiHost& h) { h.RestaurarAplicacao(); });
}
void TUiHostNaTela::TrazerParaFrente() {
  Chamar([&](TUiHost& h) { h.TrazerParaFrente(); });
}
void TUiHostNaTela::AtualizarTitulo(const std::string& caption) {
  Chamar([&](TUiHost& h) { h.AtualizarTitulo(caption); });
}
void TUiHostNaTela::TamanhoTela(int& largura, int& altura) {
  Chamar([&](TUiHost& h) { h.TamanhoTela(largura, altura); });
}
void TUiHostNaTela::AtualizarBandeja(const std::string& hint, const std::string& tituloBalao,
                                     const std::string& textoBalao) {
  Chamar([&](TUiHost& h) { h.AtualizarBandeja(hint, tituloBalao, textoBalao); });
}
bool TUiHostNaTela::AbrirArquivo(const TDialogoArquivo& dialogo, std::string& nome) {
  return Chamar([&](TUiHost& h) { return h.AbrirArquivo(dialogo, nome); });
}
bool TUiHostNaTela::SalvarArquivo(const TDialogoArquivo& dialogo, std::string& nome) {
  return Chamar([&](TUiHost& h) { return h.SalvarArquivo(dialogo, nome); });
}
bool TUiHostNaTela::SelecionarPasta(const std::string& titulo, const std::string& pastaInicial, std::string& pasta) {
  return Chamar([&](TUiHost& h) { return h.SelecionarPasta(titulo, pastaInicial, pasta); });
}
TModalResult TUiHostNaTela::MostrarFormulario(TFormulario& formulario) {
  return Chamar([&](TUiHost& h) { return h.MostrarFormulario(formulario); });
}
bool TUiHostNaTela::EscolherImpressora(const std::vector<std::string>& impressoras, std::string& impressora) {
  return Chamar([&](TUiHost& h) { return h.EscolherImpressora(impressoras, impressora); });
}
bool TUiHostNaTela::EscolherFonte(TFonteDialogo& fonte) {
  return Chamar([&](TUiHost& h) { return h.EscolherFonte(fonte); });
}

}  // namespace vero::monitor::janela
