// The main window's pages drawn by the window layer: every key of the map
// edited through its widget reaches the saved file, a control changed by
// code shows in its widget, and every page is kept as a picture.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "AppQt.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/tests/app/JanelaTeste.h"
#include "monitor/window/JanelaQt.h"
#include "monitor/window/VistaControles.h"
#include "services/ibge/VozuIBGE.h"
#include "testsupport/PortaLivre.h"

namespace vero::monitor::janela::teste {
namespace {

using vero::monitor::teste::JanelaTeste;

// The value of one key in one section of an INI text; nothing when absent.
std::optional<std::string> ValorIni(const std::string& texto, std::string_view secao, std::string_view chave) {
  vero::rtl::TStringList linhas;
  linhas.SetText(texto);
  std::string atual;
  for (int i = 0; i < linhas.Count(); ++i) {
    const std::string& l = linhas[i];
    if (l.size() > 1 && l.front() == '[' && l.back() == ']') {
      atual = l.substr(1, l.size() - 2);
    } else if (vero::rtl::SameText(atual, std::string(secao))) {
      const size_t igual = l.find('=');
      if (igual != std::string::npos && vero::rtl::SameText(l.substr(0, igual), std::string(chave)))
        return l.substr(igual + 1);
    }
  }
  return std::nullopt;
}

// An enciphered key read back through the store (the file holds its
// enciphered bytes); nothing for any other key.
std::optional<std::string> ValorCifrado(const std::string& arquivo, std::string_view secao, std::string_view chave) {
  for (vero::monitor::TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const vero::monitor::TChaveConfig& c : grupo()) {
      if (!vero::rtl::SameText(std::string(c.Secao), std::string(secao)) ||
          !vero::rtl::SameText(std::string(c.Chave), std::string(chave)))
        continue;
      if (c.Tipo != vero::monitor::TTipoChave::TextoCifrado && c.Tipo != vero::monitor::TTipoChave::TextoCifradoOuClaro)
        return std::nullopt;
      TMonitorConfig config(arquivo);
      config.CarregarArquivo();
      return *std::get<std::string*>(c.Campo(config));
    }
  }
  return std::nullopt;
}

// What the control holds after an edit (a handler may have changed it
// further), in the form the key is saved.
std::optional<std::string> ValorDoControle(const TControle& c, TTipoMapa tipo) {
  if (auto* e = dynamic_cast<const TEdit*>(&c)) return e->Text();
  auto* cb = dynamic_cast<const TComboBox*>(&c);
  if (cb == nullptr) return std::nullopt;
  switch (tipo) {
    case TTipoMapa::Item:
      return std::to_string(cb->ItemIndex());
    case TTipoMapa::ItemMaisUm:
      return std::to_string(cb->ItemIndex() - 1);
    case TTipoMapa::Texto:
    case TTipoMapa::TextoInteiro:
    case TTipoMapa::ItemPorTexto:
    case TTipoMapa::ItemPorTextoOuUltimo:
      return cb->Text();
    default:
      return std::nullopt;
  }
}

const TDefControle& Linha(std::string_view nome) {
  for (const TDefControle& d : TabelaControles()) {
    if (vero::rtl::SameText(std::string(d.Nome), std::string(nome))) return d;
  }
  throw std::runtime_error("sem linha " + std::string(nome));
}

// The widget class each kind is drawn with.
const char* ClasseDoTipo(TTipoControle tipo) {
  switch (tipo) {
    case TTipoControle::Edit:
      return "QLineEdit";
    case TTipoControle::CheckBox:
      return "QCheckBox";
    case TTipoControle::RadioButton:
      return "QRadioButton";
    case TTipoControle::ComboBox:
      return "QComboBox";
    case TTipoControle::RadioGroup:
    case TTipoControle::CheckGroup:
    case TTipoControle::GroupBox:
      return "QGroupBox";
    case TTipoControle::SpinEdit:
      return "QSpinBox";
    case TTipoControle::FloatSpinEdit:
      return "QDoubleSpinBox";
    case TTipoControle::Memo:
      return "QPlainTextEdit";
    case TTipoControle::Label:
    case TTipoControle::Panel:
    case TTipoControle::Image:
      return "QLabel";
    case TTipoControle::Button:
      return "QPushButton";
    case TTipoControle::PageControl:
      return "QTabBar";
    case TTipoControle::StatusBar:
      return "QStatusBar";
    case TTipoControle::ListView:
    case TTipoControle::TreeView:
      return "QTreeWidget";
    case TTipoControle::StringGrid:
      return "QTableWidget";
    case TTipoControle::ProgressBar:
      return "QProgressBar";
    case TTipoControle::StatusLight:
      // Painted by the layer itself; its colour is judged on the picture.
      return "QWidget";
  }
  return "";
}

// The widget shows what its control holds.
void ConfereEmPasso(const TControle& c, QWidget* w) {
  if (auto* e = dynamic_cast<const TEdit*>(&c)) {
    if (auto* l = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(l->text().toStdString(), e->Text());
    }
  } else if (auto* cb = dynamic_cast<const TComboBox*>(&c)) {
    auto* q = qobject_cast<QComboBox*>(w);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->currentIndex(), cb->ItemIndex() < q->count() ? cb->ItemIndex() : -1);
    // A named value shows its readable text and keeps the name itself.
    EXPECT_EQ(q->currentText().toStdString(), TextoDoItem(cb->Text()));
    if (q->currentIndex() >= 0) { EXPECT_EQ(q->currentData().toString().toStdString(), cb->Text()); }
  } else if (auto* ck = dynamic_cast<const TCheckBox*>(&c)) {
    EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->isChecked(), ck->Checked());
  } else if (auto* se = dynamic_cast<const TSpinEdit*>(&c)) {
    EXPECT_EQ(qobject_cast<QSpinBox*>(w)->value(), se->Value());
  } else if (auto* fe = dynamic_cast<const TFloatSpinEdit*>(&c)) {
    EXPECT_DOUBLE_EQ(qobject_cast<QDoubleSpinBox*>(w)->value(), fe->Value());
  } else if (auto* rg = dynamic_cast<const TRadioGroup*>(&c)) {
    auto bs = w->findChildren<QAbstractButton*>();
    for (int i = 0; i < bs.size(); ++i) EXPECT_EQ(bs[i]->isChecked(), rg->ItemIndex() == i);
  } else if (auto* cg = dynamic_cast<const TCheckGroup*>(&c)) {
    auto bs = w->findChildren<QAbstractButton*>();
    for (int i = 0; i < bs.size(); ++i) EXPECT_EQ(bs[i]->isChecked(), cg->Checked(i));
  } else if (auto* mm = dynamic_cast<const TMemo*>(&c)) {
    vero::rtl::TStringList l;
    l.SetText(qobject_cast<QPlainTextEdit*>(w)->toPlainText().toStdString());
    EXPECT_EQ(l.Text(), mm->Lines().Text());
  }
}

class PaginasQt : public JanelaTeste {
 protected:
  void SetUp() override {
    AppQt();
    JanelaTeste::SetUp();
    // A state chosen on the boleto page asks the locality service for its
    // cities: a port nobody listens on keeps it on the machine.
    vero::services::RedirecionarHostIBGE("http://127.0.0.1:" + std::to_string(vero::testsupport::PortaLivre()));
  }
  void TearDown() override {
    fQt.reset();
    fJanela.reset();
    vero::services::RedirecionarHostIBGE("");
    JanelaTeste::TearDown();
  }

  // The window loaded from a file the store wrote with its defaults.
  TJanelaQt& Qt() {
    if (!fQt) {
      {
        TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
        config.DefinirValoresPadrao();
        config.SalvarArquivo();
      }
      Janela().CarregarConfiguracao(true);
      fQt = std::make_unique<TJanelaQt>(Janela());
    }
    return *fQt;
  }
  QWidget* W(std::string_view nome) { return Qt().Vista().Widget(nome); }
  std::string Ini() { return Ler(Pasta() + "VeroRevaruz.ini"); }

  std::unique_ptr<TJanelaQt> fQt;
};

TEST_F(PaginasQt, EveryControlOfTheTableHasAWidgetOfItsKind) {
  Qt();
  for (const TDefControle& d : TabelaControles()) {
    QWidget* w = W(d.Nome);
    ASSERT_NE(w, nullptr) << d.Nome;
    EXPECT_STREQ(w->metaObject()->className(), ClasseDoTipo(d.Tipo)) << d.Nome;
    EXPECT_EQ(w->objectName().toStdString(), d.Nome);
  }
  // Every page stands somewhere in the window.
  for (const std::string& p : Qt().Vista().Paginas()) EXPECT_TRUE(Qt().isAncestorOf(Qt().Pagina(p))) << p;
}

// The configuration area as the page table sets it: the configuration
// pages under their captions in table order, a page's inner page control
// on the page, the tabs shown only when the control shows them, and the
// page in front the one the control has chosen.
TEST_F(PaginasQt, PagesStandInTheirPageControlsInTableOrder) {
  TJanelaQt& j = Qt();
  j.resize(1280, 800);
  j.show();
  // The pages are the configuration's: entered as a person does.
  qobject_cast<QPushButton*>(W("bConfig"))->click();
  QApplication::processEvents();
  auto* config = j.findChild<QTabBar*>("pgConfig");
  ASSERT_NE(config, nullptr);
  const std::vector<std::string> esperadas = {
      "Monitor", "Cadastros", "ECF",       "Impressora Cheque", "Gaveta", "Display", "Leitor Serial",
      "RFD",     "Balança",   "Etiqueta",  "Terminal de Consulta", "Boleto", "Consultas", "E-Mail",
      "Sedex",   "NCM",       "DF-e",      "SAT",               "PosPrinter", "BaaS"};
  std::vector<std::string> abas;
  for (int i = 0; i < config->count(); ++i) abas.push_back(config->tabText(i).toStdString());
  EXPECT_EQ(abas, esperadas);
  auto* boleto = j.findChild<QTabBar*>("pgBoleto");
  ASSERT_NE(boleto, nullptr);
  ASSERT_GE(boleto->count(), 2);
  EXPECT_EQ(boleto->tabText(1).toStdString(), "Conta Bancária");

  // The default configuration asks for no tabs: the settings menu chooses.
  EXPECT_FALSE(config->isVisible());
  auto& pgConfig = Janela().Controles().Obter<TPageControl>("pgConfig");
  pgConfig.SetShowTabs(true);
  QApplication::processEvents();
  EXPECT_TRUE(config->isVisible());

  // The control's choice is the page in front; the boleto page holds its
  // inner page control with the account's combo on its second page.
  QWidget* banco = W("cbxBOLBanco");
  pgConfig.SetActivePageIndex(16);
  QApplication::processEvents();
  EXPECT_EQ(config->currentIndex(), 16);
  EXPECT_FALSE(banco->isVisible());
  ASSERT_TRUE(j.Mostrar(banco));
  QApplication::processEvents();
  EXPECT_EQ(pgConfig.ActivePageIndex(), 11);
  EXPECT_EQ(Janela().Controles().Obter<TPageControl>("pgBoleto").ActivePageIndex(), 1);
  EXPECT_TRUE(banco->isVisible());
  EXPECT_TRUE(j.findChild<QWidget*>("folha_tsVidoZizave")->isAncestorOf(boleto));
}

// One view or the other, as a person goes through the buttons: the status
// view (the queue, the answers under their heading, the start panel's
// links) outside the configuration; the page search, the tree and the
// pages in it. Configurar enters; Cancelar and Salvar leave.
TEST_F(PaginasQt, TheStatusViewOrTheConfigurationPagesAsTheButtonsChoose) {
  TJanelaQt& j = Qt();
  // The restart after a save or a cancel opens the channel: a free port.
  Controle<TEdit>("edPortaTCP").SetText(std::to_string(vero::testsupport::PortaLivre()));
  Janela().SalvarConfiguracao();
  // As the start-up leaves the window.
  Janela().SairModoConfiguracao();
  j.resize(1024, 680);
  j.show();
  QApplication::processEvents();
  auto clicar = [&](const char* botao) {
    auto* b = qobject_cast<QPushButton*>(W(botao));
    ASSERT_TRUE(b && b->isVisible()) << botao;
    b->click();
    QApplication::processEvents();
  };
  const struct {
    const char* nome;
    const char* botao;  // pressed first; none at the start
    bool configurando;
  } passos[] = {
      {"início", nullptr, false},     {"Configurar", "bConfig", true},          {"Cancelar", "bCancelar", false},
      {"Configurar de novo", "bConfig", true}, {"Salvar", "bConfig", false},
  };
  // What shows in each view; the old menu's entries show in neither.
  const char* status[] = {"mCmd", "mResp", "pTopRespostas", "btMinimizar", "ImgChat", "Image7"};
  const char* configuracao[] = {"edtPesquisa", "TreeViewMenu", "bCancelar", "rbTCP", "edPortaTCP"};
  for (const auto& passo : passos) {
    SCOPED_TRACE(passo.nome);
    if (passo.botao) clicar(passo.botao);
    EXPECT_EQ(Controle<TPanel>("pConfig").Visible(), passo.configurando);
    for (const char* nome : status) EXPECT_EQ(W(nome)->isVisible(), !passo.configurando) << nome;
    for (const char* nome : configuracao) EXPECT_EQ(W(nome)->isVisible(), passo.configurando) << nome;
    EXPECT_TRUE(W("bConfig")->isVisible());
    EXPECT_TRUE(W("StatusBar1")->isVisible());
    EXPECT_EQ(qobject_cast<QPushButton*>(W("bConfig"))->text().toStdString(),
              passo.configurando ? "&Salvar" : "&Configurar");
    EXPECT_FALSE(W("btnMonitor")->isVisible());
    EXPECT_FALSE(W("btnDFeCertificados")->isVisible());
  }
  Janela().DesativarEquipamentos();
  j.hide();
}

// A button whose caption has no word ("...", "+", "?") says what it does in
// its tooltip; the menu's own buttons say it in the words the window uses.
TEST_F(PaginasQt, ButtonsWithoutWordsSayWhatTheyDoInTheirTooltips) {
  Qt();
  const struct {
    const char* botao;
    const char* dica;
  } citadas[] = {
      {"spbExpand", "Expandir todo Menu"},
      {"spbCollapse", "Recolher todo Menu"},
      {"sbSobre", "Sobre o VeroRevaruz ?"},
  };
  for (const auto& c : citadas) EXPECT_EQ(W(c.botao)->toolTip().toStdString(), c.dica) << c.botao;
  int semPalavras = 0;
  for (const TDefControle& d : TabelaControles()) {
    if (d.Tipo != TTipoControle::Button) continue;
    const QString caption = QString::fromUtf8(d.Caption.data(), static_cast<int>(d.Caption.size()));
    if (caption.contains(QRegularExpression(QStringLiteral("\\w")))) continue;
    ++semPalavras;
    EXPECT_FALSE(W(d.Nome)->toolTip().trimmed().isEmpty()) << d.Nome << " \"" << d.Caption << "\"";
  }
  // The file and folder pickers and the menu's buttons at least.
  EXPECT_GT(semPalavras, 30);
}

// A person edits each mapped control through its widget; the save writes the
// key with the new value, and the reload that follows leaves the edit shown.
TEST_F(PaginasQt, EachMappedKeyEditedThroughItsWidgetIsSaved) {
  Qt();
  // The fiscal record files, once ticked, need a private key for the save.
  qobject_cast<QPlainTextEdit*>(W("mRSAKey"))
      ->setPlainText("-----BEGIN PRIVATE KEY-----\nMIIBVQIBADANBgkqhkiG9w0BAQEFAASCAT8w\n-----END PRIVATE KEY-----");
  // A terminal model picked by the walk switches the price server on at
  // the reload, which needs the price file.
  const std::string precos = Pasta() + "precos.txt";
  std::ofstream(precos) << "7891000100103|PRODUTO|1,00\r\n";
  qobject_cast<QLineEdit*>(W("edTCArqPrecos"))->setText(QString::fromStdString(precos));
  // The watched folder is ticked only while both folders are there.
  std::filesystem::create_directories(Pasta() + "ent");
  std::filesystem::create_directories(Pasta() + "sai");
  std::filesystem::create_directories(Pasta() + "ncm");
  std::filesystem::create_directories(Pasta() + "ent2");
  std::filesystem::create_directories(Pasta() + "sai2");
  qobject_cast<QLineEdit*>(W("edEntTXT"))->setText(QString::fromStdString(Pasta() + "ent"));
  qobject_cast<QLineEdit*>(W("edSaiTXT"))->setText(QString::fromStdString(Pasta() + "sai"));
  Janela().SalvarConfiguracao();
  // Texts the page keeps only in their own form: masked document and postal
  // code, a log folder with its delimiter, a folder that exists.
  const std::map<std::string, std::string> proprios = {{"edtBOLCNPJ", "11.222.333/0001-81"},
                                                       {"edtBOLCEP", "12345-678"},
                                                       {"edtPathLogBoleto", "logs/"},
                                                       {"edNCMDiretorio", Pasta() + "ncm"},
                                                       // Watched folders are kept with their delimiter.
                                                       {"edEntTXT", Pasta() + "ent2/"},
                                                       {"edSaiTXT", Pasta() + "sai2/"},
                                                       // The reload opens the servers: ports nobody holds.
                                                       {"edTCPort", std::to_string(vero::testsupport::PortaLivre())},
                                                       {"edPortaTCP", std::to_string(vero::testsupport::PortaLivre())}};
  int n = 0;
  for (const TMapaChave& m : MapaChaves()) {
    ++n;
    SCOPED_TRACE(std::string(m.Secao) + "/" + std::string(m.Chave) + " " + std::string(m.Controle));
    QWidget* w = W(m.Controle);
    ASSERT_NE(w, nullptr);
    // A label shows what other fields chose (the city's code); nobody types
    // into it.
    if (qobject_cast<QLabel*>(w)) continue;
    const std::optional<std::string> antes = ValorIni(Ini(), m.Secao, m.Chave);
    ASSERT_TRUE(antes.has_value()) << "the default save leaves the key out";
    std::optional<std::string> esperado;
    switch (m.Tipo) {
      case TTipoMapa::Texto:
      case TTipoMapa::TextoInteiro:
      case TTipoMapa::TextoReal: {
        std::string novo = m.Tipo == TTipoMapa::Texto ? "valor" + std::to_string(n) : std::to_string(7000 + n);
        // The price file must exist once a later row picks a terminal
        // model: the reload then switches the server on.
        if (m.Secao == "TC" && m.Chave == "Arq_Precos") {
          novo = Pasta() + "precos" + std::to_string(n) + ".txt";
          std::ofstream(novo) << "7891000100103|PRODUTO|1,00\r\n";
        }
        if (auto p = proprios.find(std::string(m.Controle)); p != proprios.end()) novo = p->second;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
          e->setText(QString::fromStdString(novo));
        } else {
          auto* c = qobject_cast<QComboBox*>(w);
          ASSERT_NE(c, nullptr);
          c->setEditText(QString::fromStdString(novo));
        }
        esperado = novo;
        break;
      }
      case TTipoMapa::Marcado:
      case TTipoMapa::Desmarcado: {
        auto* b = qobject_cast<QAbstractButton*>(w);
        ASSERT_NE(b, nullptr);
        QAbstractButton* alvo = b;
        const bool estava = b->isChecked();
        bool marcar = !estava;
        if (qobject_cast<QRadioButton*>(b) && b->isChecked()) {
          // A ticked radio button is left by ticking another of its group.
          const TDefControle& eu = Linha(m.Controle);
          for (const TDefControle& d : TabelaControles()) {
            if (d.Tipo == TTipoControle::RadioButton && d.Grupo == eu.Grupo && d.Nome != eu.Nome) {
              alvo = qobject_cast<QAbstractButton*>(W(d.Nome));
              break;
            }
          }
          ASSERT_NE(alvo, b) << "alone in its group";
          marcar = true;
        }
        alvo->setChecked(marcar);
        const bool agora = b->isChecked();
        EXPECT_NE(agora, estava) << "the widget did not change";
        // Two boxes may share a key, one ticked for it and one unticked.
        esperado = agora == (m.Tipo == TTipoMapa::Marcado) ? "1" : "0";
        break;
      }
      case TTipoMapa::TextoLinhas: {
        auto* e = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(e, nullptr);
        const std::string novo = "linha " + std::to_string(n);
        e->setText(QString::fromStdString(novo));
        esperado = novo;
        break;
      }
      case TTipoMapa::ItemZeroUm: {
        auto* c = qobject_cast<QComboBox*>(w);
        ASSERT_NE(c, nullptr);
        ASSERT_GE(c->count(), 2);
        const int novo = (c->currentIndex() + 1) % c->count();
        c->setCurrentIndex(novo);
        esperado = novo == 0 ? "1" : "0";
        break;
      }
      case TTipoMapa::Item:
      case TTipoMapa::ItemMaisUm:
      case TTipoMapa::ItemPorTexto:
      case TTipoMapa::ItemPorTextoOuUltimo: {
        auto* c = qobject_cast<QComboBox*>(w);
        ASSERT_NE(c, nullptr);
        if (c->count() < 2) {
          // A list the window does not fill yet: filled here as its code
          // would, then shown once the view is brought in step.
          auto& combo = Janela().Controles().Obter<TComboBox>(m.Controle);
          for (const char* item : {"primeiro", "segundo", "terceiro"}) combo.Items().Add(item);
          Qt().Vista().Sincronizar();
          ASSERT_GE(c->count(), 2);
        }
        const int novo = (c->currentIndex() + 1) % c->count();
        c->setCurrentIndex(novo);
        esperado = m.Tipo == TTipoMapa::ItemPorTexto || m.Tipo == TTipoMapa::ItemPorTextoOuUltimo
                       ? c->itemText(novo).toStdString()
                                                     : std::to_string(m.Tipo == TTipoMapa::Item ? novo : novo - 1);
        break;
      }
      case TTipoMapa::ItemRadio:
      case TTipoMapa::ItemCheck: {
        auto botoes = w->findChildren<QAbstractButton*>();
        ASSERT_FALSE(botoes.isEmpty());
        if (m.Tipo == TTipoMapa::ItemCheck) {
          ASSERT_LT(m.Indice, botoes.size());
          QAbstractButton* b = botoes[m.Indice];
          const bool agora = !b->isChecked();
          b->setChecked(agora);
          esperado = agora ? "1" : "0";
        } else {
          int atual = -1;
          for (int i = 0; i < botoes.size(); ++i) {
            if (botoes[i]->isChecked()) atual = i;
          }
          const int novo = (atual + 1) % static_cast<int>(botoes.size());
          botoes[novo]->setChecked(true);
          esperado = std::to_string(novo);
        }
        break;
      }
      case TTipoMapa::Valor: {
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
          const int novo = s->value() + 3 + n;
          s->setValue(novo);
          esperado = std::to_string(novo);
        } else {
          auto* f = qobject_cast<QDoubleSpinBox*>(w);
          ASSERT_NE(f, nullptr);
          const double novo = f->value() + 3 + n;
          f->setValue(novo);
        }
        break;
      }
      case TTipoMapa::Linhas: {
        auto* t = qobject_cast<QPlainTextEdit*>(w);
        ASSERT_NE(t, nullptr);
        t->setPlainText(QString::fromStdString("linha " + std::to_string(n) + "\nsegunda"));
        break;
      }
    }
    // A handler (a mask, a library list) may have changed the control
    // further: the save writes what the control holds.
    if (esperado) {
      if (auto agora = ValorDoControle(*Janela().Controles().Encontrar(m.Controle), m.Tipo)) esperado = agora;
    }
    Janela().SalvarConfiguracao();
    std::optional<std::string> depois = ValorIni(Ini(), m.Secao, m.Chave);
    ASSERT_TRUE(depois.has_value());
    // A library list tied to another by its handler may keep its value.
    if (!esperado || *esperado != *antes) { EXPECT_NE(*depois, *antes); }
    if (auto claro = ValorCifrado(Pasta() + "VeroRevaruz.ini", m.Secao, m.Chave)) depois = claro;
    if (esperado) {
      // Folder keys are saved with their trailing delimiter.
      if (m.Tipo == TTipoMapa::Texto && *depois == *esperado + "/") esperado = *depois;
      EXPECT_EQ(*depois, *esperado);
    }
    // The reload after the save shows in the widget.
    ConfereEmPasso(*Janela().Controles().Encontrar(m.Controle), w);
  }
}

// A control changed by code (the loader, a handler) shows in its widget,
// the kinds of the main window's table each once.
TEST_F(PaginasQt, AControlChangedByCodeShowsInItsWidget) {
  Qt();
  auto& edit = Controle<TEdit>("edPortaTCP");
  edit.SetText("4321");
  EXPECT_EQ(qobject_cast<QLineEdit*>(W("edPortaTCP"))->text(), "4321");

  auto& check = Controle<TCheckBox>("cbLog");
  check.SetChecked(!check.Checked());
  EXPECT_EQ(qobject_cast<QCheckBox*>(W("cbLog"))->isChecked(), check.Checked());

  // A radio button ticked by code clears its group's other widget.
  Controle<TRadioButton>("rbTXT").SetChecked(true);
  EXPECT_TRUE(qobject_cast<QRadioButton*>(W("rbTXT"))->isChecked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(W("rbTCP"))->isChecked());
  Controle<TRadioButton>("rbTCP").SetChecked(true);
  EXPECT_FALSE(qobject_cast<QRadioButton*>(W("rbTXT"))->isChecked());

  auto& spin = Controle<TSpinEdit>("sedLogLinhas");
  spin.SetValue(777);
  EXPECT_EQ(qobject_cast<QSpinBox*>(W("sedLogLinhas"))->value(), 777);

  // A memo's lines added in place show once the view is brought in step.
  Controle<TMemo>("mResp").Lines().Add("resposta");
  Qt().Vista().Sincronizar();
  EXPECT_EQ(qobject_cast<QPlainTextEdit*>(W("mResp"))->toPlainText(), "resposta");

  // Enabled and visible follow, also without an OnChange.
  Controle<TButton>("bConfig").SetEnabled(false);
  EXPECT_FALSE(W("bConfig")->isEnabled());
  EXPECT_TRUE(W("bCancelar")->isHidden());
  Controle<TButton>("bCancelar").SetVisible(true);
  EXPECT_FALSE(W("bCancelar")->isHidden());
  // The button's caption is its text.
  EXPECT_EQ(qobject_cast<QPushButton*>(W("bConfig"))->text(), "&Configurar");
}

// An edit typed into a widget runs the control's OnChange, as a person's
// edit does.
TEST_F(PaginasQt, AWidgetEditRunsTheControlsOnChange) {
  Qt();
  auto& edit = Controle<TEdit>("edLogArq");
  std::vector<std::string> vistos;
  edit.OnChange = [&](TControle*) { vistos.push_back(edit.Text()); };
  qobject_cast<QLineEdit*>(W("edLogArq"))->setText("um.log");
  EXPECT_EQ(vistos, std::vector<std::string>{"um.log"});
  EXPECT_EQ(edit.Text(), "um.log");
  edit.OnChange = nullptr;
}

// A save whose port is taken: the status bar the person sees gives the
// reason, and a box says it too.
TEST_F(PaginasQt, ASaveWithThePortInUseShowsTheReasonInTheStatusBarAndABox) {
  TJanelaQt& j = Qt();
  j.show();
  const int ocupante = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(ocupante, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(ocupante, 1), 0);
  socklen_t n = sizeof a;
  ::getsockname(ocupante, reinterpret_cast<sockaddr*>(&a), &n);
  const std::string porta = std::to_string(ntohs(a.sin_port));

  // As the program does: what a click leaves unhandled reaches the window.
  auto& loop = vero::rtl::EventLoop::Main();
  loop.OnException = [this](std::exception_ptr e) { Janela().ApplicationProperties1Exception(e); };
  auto* config = qobject_cast<QPushButton*>(W("bConfig"));
  config->click();
  QApplication::processEvents();
  qobject_cast<QRadioButton*>(W("rbTCP"))->setChecked(true);
  qobject_cast<QLineEdit*>(W("edPortaTCP"))->setText(QString::fromStdString(porta));
  fHost.Caixas.clear();
  config->click();
  QApplication::processEvents();
  loop.OnException = nullptr;
  Janela().DesativarEquipamentos();
  ::close(ocupante);

  std::string barra;
  for (QLabel* l : W("StatusBar1")->findChildren<QLabel*>()) barra += l->text().toStdString() + "|";
  EXPECT_NE(barra.find("Não foi possível criar serviço na porta: " + porta), std::string::npos) << barra;
  EXPECT_EQ(barra.find("Exception"), std::string::npos) << barra;
  bool caixa = false;
  for (const auto& c : fHost.Caixas) caixa = caixa || c.Texto.find("porta: " + porta) != std::string::npos;
  EXPECT_TRUE(caixa);
  j.hide();
}

// The marks of configuration problems: each stands in the row of the field
// it marks, shows while its problem is there, and the settings tree marks
// the page's item.
TEST_F(PaginasQt, AMarkShowsBesideItsFieldAndOnItsPagesTreeItem) {
  TJanelaQt& j = Qt();
  j.resize(1024, 680);
  j.show();
  auto& controles = Janela().Controles();
  struct Caso {
    const char* nome;
    std::function<void()> ajustar;
    const char* marca;
    const char* campo;
    bool visivel;
    const char* item;  // the tree item marked with it; none when empty
  };
  auto texto = [&](const char* c, const char* v) { controles.Obter<TEdit>(c).SetText(v); };
  const Caso casos[] = {
      {"nenhum canal", [&] { controles.Obter<TRadioButton>("rbTCP").SetChecked(false);
                             controles.Obter<TRadioButton>("rbTXT").SetChecked(false); },
       "imgErrComunicacao", "rbTCP", true, ""},
      {"canal TCP", [&] { controles.Obter<TRadioButton>("rbTCP").SetChecked(true); }, "imgErrComunicacao", "rbTCP",
       false, ""},
      {"e-mail sem nome", [&] { texto("edEmailNome", ""); }, "imgErrEmail_Name", "edEmailNome", true, "E-Mail"},
      {"e-mail completo",
       [&] {
         texto("edEmailNome", "Loja");
         texto("edEmailEndereco", "loja@exemplo.com.br");
         texto("edEmailUsuario", "loja");
         texto("edEmailHost", "smtp.exemplo.com.br");
         texto("edEmailSenha", "segredo");
         controles.Obter<TSpinEdit>("edEmailPorta").SetValue(587);
       },
       "imgErrEmail_Name", "edEmailNome", false, ""},
      {"código de ativação curto", [&] { texto("edtCodigoAtivacao", "12345"); }, "imgErrSATCodAtivacao",
       "edtCodigoAtivacao", true, "Dados do SAT CFe"},
      {"código de ativação bom", [&] { texto("edtCodigoAtivacao", "123456"); }, "imgErrSATCodAtivacao",
       "edtCodigoAtivacao", false, ""},
      {"certificado sem número de série", [&] { texto("edtNumeroSerie", ""); }, "imgErrCertificado",
       "edtNumeroSerie", true, "Certificados"},
  };
  auto* arvore = qobject_cast<QTreeWidget*>(W("TreeViewMenu"));
  ASSERT_NE(arvore, nullptr);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    caso.ajustar();
    Janela().ValidarPaginas();
    Qt().Vista().Sincronizar();
    QApplication::processEvents();
    QWidget* marca = W(caso.marca);
    QWidget* campo = W(caso.campo);
    ASSERT_TRUE(marca && campo);
    // In the field's row: the same box holds both, the mark after it.
    EXPECT_EQ(marca->parentWidget(), campo->parentWidget());
    EXPECT_TRUE(campo->parentWidget()->property("linhaComMarcas").toBool());
    EXPECT_EQ(marca->isVisibleTo(marca->parentWidget()), caso.visivel);
    EXPECT_FALSE(marca->toolTip().isEmpty());
    if (*caso.item) {
      const auto itens = arvore->findItems(QString::fromUtf8(caso.item), Qt::MatchExactly | Qt::MatchRecursive);
      ASSERT_FALSE(itens.isEmpty());
      bool marcado = false;
      for (QTreeWidgetItem* i : itens) marcado = marcado || !i->icon(0).isNull();
      EXPECT_TRUE(marcado);
    }
  }
  // The problem's own text is the tooltip.
  EXPECT_EQ(W("imgErrSAT")->toolTip().toStdString(), "- Falha nas configurações SAT (Menu: SAT)");
  j.hide();
}

// Each page drawn and kept as a picture in the build tree.
TEST_F(PaginasQt, EveryPageIsSavedAsAPicture) {
  TJanelaQt& j = Qt();
  j.resize(1280, 800);
  j.show();
  const QString pasta = QStringLiteral(VERO_BINARY_DIR "/artefacts/pages");
  ASSERT_TRUE(QDir().mkpath(pasta));
  for (const std::string& p : j.Vista().Paginas()) {
    SCOPED_TRACE(p);
    QWidget* pagina = j.Pagina(p);
    ASSERT_NE(pagina, nullptr);
    ASSERT_TRUE(j.Mostrar(pagina));
    QApplication::processEvents();
    const QPixmap imagem = pagina->grab();
    const QString arquivo = pasta + "/" + QString::fromStdString(p) + ".png";
    ASSERT_TRUE(imagem.save(arquivo, "PNG"));
    // Read back: a picture with something drawn on it.
    QImage lida(arquivo);
    ASSERT_FALSE(lida.isNull());
    EXPECT_GT(lida.width(), 50);
    EXPECT_GT(lida.height(), 20);
    const QRgb fundo = lida.pixel(0, 0);
    bool desenhada = false;
    for (int y = 0; y < lida.height() && !desenhada; y += 2) {
      for (int x = 0; x < lida.width() && !desenhada; x += 2) desenhada = lida.pixel(x, y) != fundo;
    }
    EXPECT_TRUE(desenhada);
  }
  j.hide();
}

}  // namespace
}  // namespace vero::monitor::janela::teste
