// One file with a value of its own for every key of the pages, loaded once
// headless and once with the window layer drawing the pages: the widgets
// bound to the controls must not change what reaches the components.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

// The families' headers before Qt's, whose keywords are macros.
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuCedente.h"
#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/display/DaruDAR.h"
#include "devices/drawer/VozuGAV.h"
#include "devices/label/VozuETQ.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/scale/RiduDOZ.h"
#include "documents/bpe/VozuBPe.h"
#include "documents/cte/ViriZIr.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/reinf/VozuReinf.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/config/ConfigChave.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/tests/app/JanelaTeste.h"
#include "services/cep/ZaduZEV.h"
#include "services/ibge/VozuIBGE.h"
#include "services/mail/VozuMail.h"
#include "testsupport/PortaLivre.h"

#include "AppQt.h"
#include "monitor/window/JanelaQt.h"

namespace vero::monitor::janela::teste {
namespace {

using vero::monitor::teste::JanelaTeste;

// Walks the key groups in order and returns the first entry whose section and key both match,
// ignoring case. What comes back is a variant of pointers into the config passed in, so a write
// through it changes that config, which must outlive the result.
TCampoConfig CampoDe(TMonitorConfig& config, std::string_view secao, std::string_view chave) {
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& c : grupo()) {
      if (vero::rtl::SameText(std::string(c.Secao), std::string(secao)) &&
          vero::rtl::SameText(std::string(c.Chave), std::string(chave)))
        return c.Campo(config);
    }
  }
  // A key the configuration does not know raises here instead of being passed over, so a mismatch
  // between the control map and the key groups fails the test by name.
  throw std::runtime_error("no key " + std::string(secao) + "." + std::string(chave));
}

// Writes a value through whichever pointer the variant holds, converting where a conversion is
// given. Pairs without a branch do nothing: text leaves a bool or double field alone, a bool
// leaves text and doubles alone, and a number leaves a bool alone. The caller has to pass a type
// that suits the field.
template <class T>
void Definir(const TCampoConfig& campo, T valor) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (auto* s = std::get_if<std::string*>(&campo)) **s = valor;
    // Text that is no number falls back to the field's present value: "7012" stores 7012, while
    // "valor12" leaves the integer as it was.
    if (auto* i = std::get_if<int32_t*>(&campo)) **i = vero::rtl::StrToIntDef(valor, **i);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (auto* b = std::get_if<bool*>(&campo)) **b = valor;
    if (auto* i = std::get_if<int32_t*>(&campo)) **i = valor ? 1 : 0;
  } else {
    // One number takes three shapes by field type: 15.5 becomes 15 in an integer field, stays 15.5
    // in a double and is written as "15" in a text field.
    if (auto* i = std::get_if<int32_t*>(&campo)) **i = static_cast<int32_t>(valor);
    if (auto* d = std::get_if<double*>(&campo)) **d = static_cast<double>(valor);
    if (auto* s = std::get_if<std::string*>(&campo)) **s = std::to_string(static_cast<int>(valor));
  }
}

// Reads the field as an integer whatever its type: a bool gives 1 or 0, a double loses its
// fraction, and text that is no number gives 0. The last return dereferences without a check, so
// it counts on std::string* being the one alternative left.
int Inteiro(const TCampoConfig& campo) {
  if (auto* i = std::get_if<int32_t*>(&campo)) return **i;
  if (auto* b = std::get_if<bool*>(&campo)) return **b ? 1 : 0;
  if (auto* d = std::get_if<double*>(&campo)) return static_cast<int>(**d);
  return vero::rtl::StrToIntDef(**std::get_if<std::string*>(&campo), 0);
}

// A field that is not a bool counts as true when its integer reading is not zero, so a double of
// 0.5 reads as false.
bool Booleano(const TCampoConfig& campo) {
  if (auto* b = std::get_if<bool*>(&campo)) return **b;
  return Inteiro(campo) != 0;
}

// Every control's value as the pages hold it (the status view's memos
// carry time stamps and are left out).
void DespejarControles(const TControles& controles, std::vector<std::string>& linhas) {
  // Following the table's order gives two dumps the same sequence of lines, which lets the test
  // compare them by position. A control that is not found, or is of a kind with no branch below,
  // adds no line.
  for (const TDefControle& d : TabelaControles()) {
    const TControle* c = controles.Encontrar(d.Nome);
    const std::string nome = std::string(d.Nome) + "=";
    if (auto* e = dynamic_cast<const TEdit*>(c)) {
      linhas.push_back(nome + e->Text());
    } else if (auto* cb = dynamic_cast<const TComboBox*>(c)) {
      // Index, text and item count go together, as in "2/Texto/5", so a list filled differently
      // shows up even where the same index is selected.
      linhas.push_back(nome + std::to_string(cb->ItemIndex()) + "/" + cb->Text() + "/" +
                       std::to_string(cb->Items().Count()));
    } else if (auto* ck = dynamic_cast<const TCheckBox*>(c)) {
      linhas.push_back(nome + (ck->Checked() ? "1" : "0"));
    } else if (auto* se = dynamic_cast<const TSpinEdit*>(c)) {
      linhas.push_back(nome + std::to_string(se->Value()));
    } else if (auto* fe = dynamic_cast<const TFloatSpinEdit*>(c)) {
      linhas.push_back(nome + vero::rtl::FloatToStr(fe->Value()));
    } else if (auto* rg = dynamic_cast<const TRadioGroup*>(c)) {
      linhas.push_back(nome + std::to_string(rg->ItemIndex()));
    } else if (auto* cg = dynamic_cast<const TCheckGroup*>(c)) {
      std::string v;
      // One digit per item in list order: three items with the first and last checked give "101".
      for (int i = 0; i < cg->Items().Count(); ++i) v += cg->Checked(i) ? '1' : '0';
      linhas.push_back(nome + v);
    } else if (auto* m = dynamic_cast<const TMemo*>(c); m && d.Pagina != "Janela") {
      linhas.push_back(nome + m->Text());
    }
  }
}

// The settings of the components as the load left them: the document
// families through their own INI writer, the others property by property.
std::vector<std::string> Despejar(TFrmVeroRevaruz& j) {
  std::vector<std::string> l;
  // The lambda returns void because ASSERT_NE needs that. A null configuration therefore records a
  // failure and skips this family's lines only, and the rest of the dump still runs.
  auto dfe = [&](const char* familia, vero::documents::TConfiguracoes* conf) {
    ASSERT_NE(conf, nullptr) << familia;
    vero::rtl::TMemIniFile ini("");
    conf->GravarIni(ini);
    vero::rtl::TStringList texto;
    ini.GetStrings(texto);
    // The family prefix keeps equal keys of different families apart, so a failed comparison tells
    // whose setting differs.
    for (int i = 0; i < texto.Count(); ++i) l.push_back(std::string(familia) + "." + texto[i]);
  };
  dfe("NFE", &j.Componente<vero::documents::nfe::TVozuNFe>("NFE")->Configuracoes());
  dfe("CTE", &j.Componente<vero::documents::cte::TViriZIr>("CTE")->Configuracoes());
  dfe("MDFE", &j.Componente<vero::documents::mdfe::TVozuMDFe>("MDFE")->Configuracoes());
  dfe("GNRE", &j.Componente<vero::documents::gnre::TVozuGNRE>("GNRE")->Configuracoes());
  dfe("ESOCIAL", &j.Componente<vero::documents::esocial::TZarpeSocial>("ESOCIAL")->Configuracoes());
  dfe("REINF", &j.Componente<vero::documents::reinf::TVozuReinf>("REINF")->Configuracoes());
  dfe("BPE", &j.Componente<vero::documents::bpe::TDedoVAd>("BPE")->Configuracoes());
  dfe("NFSE", &j.Componente<vero::documents::nfse::TVozuNFSeX>("NFSE")->Configuracoes());

  auto par = [&](const std::string& nome, const std::string& valor) { l.push_back(nome + "=" + valor); };
  // Enums and bools go through long long to share one numeric form: true becomes "1" and an enum
  // its underlying value. A fraction would be cut off.
  auto n = [](auto v) { return std::to_string(static_cast<long long>(v)); };

  auto& ecf = *j.Componente<vero::fiscal_printer::TVozuECF>("ECF");
  par("ECF.Modelo", n(ecf.Modelo()));
  par("ECF.Porta", ecf.Porta());
  par("ECF.TimeOut", n(ecf.TimeOut()));
  par("ECF.Ativo", n(ecf.Ativo()));
  par("ECF.Device", ecf.Device()->ParamsString());

  auto& chq = *j.Componente<vero::devices::TReviRIV>("CHQ");
  par("CHQ.Modelo", n(chq.Modelo()));
  par("CHQ.Porta", chq.Porta());
  par("CHQ.Favorecido", chq.Favorecido());
  par("CHQ.Cidade", chq.Cidade());
  par("CHQ.Device", chq.Device().ParamsString());

  auto& gav = *j.Componente<vero::devices::TVozuGAV>("GAV");
  par("GAV.Modelo", n(gav.Modelo()));
  par("GAV.Porta", gav.Porta());
  par("GAV.StrComando", gav.StrComando());
  par("GAV.AberturaIntervalo", n(gav.AberturaIntervalo()));
  par("GAV.AberturaAntecipada", n(gav.AberturaAntecipada()));
  par("GAV.Ativo", n(gav.Ativo()));

  auto& dis = *j.Componente<vero::devices::TDaruDAR>("DIS");
  par("DIS.Modelo", n(dis.Modelo()));
  par("DIS.Porta", dis.Porta());
  par("DIS.Intervalo", n(dis.Intervalo()));
  par("DIS.Passos", n(dis.Passos()));
  par("DIS.IntervaloEnvioBytes", n(dis.IntervaloEnvioBytes()));

  auto& lcb = *j.Componente<vero::devices::TVozuLCB>("LCB");
  par("LCB.Porta", lcb.Porta());
  par("LCB.Intervalo", n(lcb.Intervalo()));
  par("LCB.Sufixo", lcb.Sufixo());
  par("LCB.ExcluirSufixo", n(lcb.ExcluirSufixo));
  par("LCB.PrefixoAExcluir", lcb.PrefixoAExcluir());
  par("LCB.UsarFila", n(lcb.UsarFila()));
  par("LCB.Ativo", n(lcb.Ativo()));
  par("LCB.Device", lcb.Device().ParamsString());

  auto& bal = *j.Componente<vero::devices::TRiduDOZ>("BAL");
  par("BAL.Modelo", n(bal.Modelo()));
  par("BAL.Porta", bal.Porta());
  par("BAL.Intervalo", n(bal.Intervalo()));
  par("BAL.ArqLOG", bal.ArqLOG());

  auto& etq = *j.Componente<vero::devices::TVozuETQ>("ETQ");
  par("ETQ.Modelo", n(etq.Modelo()));
  par("ETQ.Porta", etq.Porta());
  par("ETQ.DPI", n(etq.DPI()));
  par("ETQ.LimparMemoria", n(etq.LimparMemoria()));
  par("ETQ.Temperatura", n(etq.Temperatura()));
  par("ETQ.Velocidade", n(etq.Velocidade()));
  par("ETQ.BackFeed", n(etq.BackFeed()));
  par("ETQ.MargemEsquerda", n(etq.MargemEsquerda));
  par("ETQ.Origem", n(etq.Origem()));

  auto& pos = *j.Componente<vero::devices::TVozuPosPrinter>("ESCPOS");
  par("ESCPOS.Modelo", n(pos.Modelo()));
  par("ESCPOS.Porta", pos.Porta());
  par("ESCPOS.Colunas", n(pos.ColunasFonteNormal()));
  par("ESCPOS.EspacoEntreLinhas", n(pos.EspacoEntreLinhas()));
  par("ESCPOS.LinhasBuffer", n(pos.LinhasBuffer()));
  par("ESCPOS.LinhasEntreCupons", n(pos.LinhasEntreCupons()));
  par("ESCPOS.PaginaDeCodigo", n(pos.PaginaDeCodigo()));
  par("ESCPOS.CortaPapel", n(pos.CortaPapel()));
  par("ESCPOS.IgnorarTags", n(pos.IgnorarTags()));
  par("ESCPOS.TraduzirTags", n(pos.TraduzirTags()));
  par("ESCPOS.ArqLOG", pos.ArqLOG);
  // Related settings share one line, with a separator between them so that 1 and 23 cannot read
  // the same as 12 and 3.
  par("ESCPOS.Barras", n(pos.ConfigBarras().LarguraLinha) + "/" + n(pos.ConfigBarras().Altura) + "/" +
                           n(pos.ConfigBarras().MostrarCodigo));
  par("ESCPOS.QRCode", n(pos.ConfigQRCode().Tipo()) + "/" + n(pos.ConfigQRCode().LarguraModulo()) + "/" +
                           n(pos.ConfigQRCode().ErrorLevel()));
  par("ESCPOS.Logo", n(pos.ConfigLogo().IgnorarLogo) + "/" + n(pos.ConfigLogo().KeyCode1) + "/" +
                         n(pos.ConfigLogo().KeyCode2) + "/" + n(pos.ConfigLogo().FatorX) + "/" +
                         n(pos.ConfigLogo().FatorY));
  par("ESCPOS.Gaveta", n(pos.ConfigGaveta().TempoON) + "/" + n(pos.ConfigGaveta().TempoOFF) + "/" +
                           n(pos.ConfigGaveta().SinalInvertido));
  par("ESCPOS.Device", pos.Device().ParamsString());

  auto& mail = *j.Componente<vero::services::TVozuMail>("EMAIL");
  par("EMAIL.From", mail.From);
  par("EMAIL.FromName", mail.FromName);
  par("EMAIL.Host", mail.Host);
  par("EMAIL.Port", mail.Port);
  par("EMAIL.Username", mail.Username);
  par("EMAIL.Password", mail.Password);
  // These are strings being joined, not numbers being added: SetSSL and UseThread alone give
  // "10010", so each flag keeps its own place.
  par("EMAIL.Flags", n(mail.SetSSL) + n(mail.SetTLS) + n(mail.ReadingConfirmation) + n(mail.UseThread) +
                         n(mail.IsHTML));
  par("EMAIL.TimeOut", n(mail.TimeOut));

  auto& cep = *j.Componente<vero::services::TZaduZEV>("CEP");
  par("CEP.WebService", n(cep.WebService()));
  par("CEP.ChaveAcesso", cep.ChaveAcesso);

  auto& boleto = *j.Componente<vero::boleto::TVidoZizave>("BOLETO");
  const vero::boleto::TVozuCedente& ced = *boleto.Cedente();
  // The separators keep empty fields visible, so a value that lands in the neighbouring field
  // changes the line even if the other is blank.
  par("BOLETO.Cedente", ced.Nome + "|" + ced.CNPJCPF() + "|" + ced.Logradouro + "|" + ced.NumeroRes + "|" +
                            ced.Bairro + "|" + ced.Cidade + "|" + ced.CEP + "|" + ced.UF + "|" + ced.CodigoCedente +
                            "|" + ced.Convenio);
  par("BOLETO.Conta", ced.Agencia() + "|" + ced.AgenciaDigito + "|" + ced.Conta() + "|" + ced.ContaDigito + "|" +
                          ced.Modalidade + "|" + ced.Operacao);

  // And the pages themselves, which the rows read.
  DespejarControles(j.Controles(), l);
  return l;
}

// Adds the Qt side to the headless window fixture: the application object, the optional widget
// layer and a settings file that both loads read.
class CargaJanela : public JanelaTeste {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is constructed, so it is made ahead
    // of everything else. It also exists during the headless load, where only the TJanelaQt is
    // absent.
    AppQt();
    JanelaTeste::SetUp();
    // The boleto's state asks the locality service for its cities: a port
    // nobody listens on keeps it on the machine.
    vero::services::RedirecionarHostIBGE("http://127.0.0.1:" + std::to_string(vero::testsupport::PortaLivre()));
  }
  void TearDown() override {
    // The widget layer was built on the window and so goes before it. Only after both are gone are
    // the service host and the base fixture's state touched. Either pointer may already be empty,
    // which reset() accepts.
    fQt.reset();
    fJanela.reset();
    vero::services::RedirecionarHostIBGE("");
    JanelaTeste::TearDown();
  }

  // A file where every key of the map differs from its default, within
  // what its control can show; the few that need a real thing get one.
  void EscreverFixture() {
    // The lists a window fills give each combo its items.
    TFrmVeroRevaruz modelo(fHost);
    // This window only lends the item lists of its combos and radio groups, so its timer is kept
    // from doing work of its own.
    modelo.Timer1().SetEnabled(false);
    TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
    // The cases below derive each new value from the one already in the field, so the defaults
    // have to be in place first.
    config.DefinirValoresPadrao();
    // The row number makes the values distinct: row 12 yields "valor12", "7012" or 15.5, depending
    // on the kind of key.
    int n = 0;
    for (const TMapaChave& m : MapaChaves()) {
      ++n;
      const TCampoConfig campo = CampoDe(config, m.Secao, m.Chave);
      const TControle* c = modelo.Controles().Encontrar(m.Controle);
      ASSERT_NE(c, nullptr) << m.Controle;
      // Stays 0 for a control that is neither a combo nor a radio group, and the list cases below
      // then leave the field at its default.
      int itens = 0;
      if (auto* cb = dynamic_cast<const TComboBox*>(c)) itens = cb->Items().Count();
      if (auto* rg = dynamic_cast<const TRadioGroup*>(c)) itens = rg->Items().Count();
      switch (m.Tipo) {
        case TTipoMapa::Texto:
        case TTipoMapa::TextoLinhas:
        case TTipoMapa::Linhas:
          Definir(campo, std::string("valor") + std::to_string(n));
          break;
        case TTipoMapa::TextoInteiro:
          Definir(campo, std::to_string(7000 + n));
          break;
        case TTipoMapa::TextoReal:
          Definir(campo, 3.5 + n);
          break;
        case TTipoMapa::Marcado:
        case TTipoMapa::ItemCheck:
          Definir(campo, !Booleano(campo));
          break;
        case TTipoMapa::Desmarcado:
          break;
        case TTipoMapa::Item:
        case TTipoMapa::ItemRadio:
          // Takes the next item and wraps at the end: of three items, index 2 goes to 0. No
          // selection, -1, is first raised to 0 and so goes to 1. With fewer than two items there
          // is no other choice to make.
          if (itens >= 2) Definir(campo, (std::max(Inteiro(campo), 0) + 1) % itens);
          break;
        case TTipoMapa::ItemMaisUm:
          // Here the stored values run from -1 to itens - 2. With four items, -1 goes to 0, and 2
          // goes to (2 + 2) % 4 - 1 = -1.
          if (itens >= 2) Definir(campo, (Inteiro(campo) + 2) % itens - 1);
          break;
        case TTipoMapa::ItemZeroUm:
          Definir(campo, Inteiro(campo) == 0 ? 1 : 0);
          break;
        case TTipoMapa::ItemPorTexto:
        case TTipoMapa::ItemPorTextoOuUltimo: {
          auto* cb = dynamic_cast<const TComboBox*>(c);
          if (cb == nullptr || itens < 2) break;
          // Keys of these two kinds must be held as text, since the pointer is used unchecked. The
          // next item of the list is stored by its wording, and a current text that is not in the
          // list leads to item 1.
          const int atual = cb->Items().IndexOf(**std::get_if<std::string*>(&campo));
          Definir(campo, cb->Items()[(std::max(atual, 0) + 1) % itens]);
          break;
        }
        case TTipoMapa::Valor:
          if (std::get_if<double*>(&campo)) {
            // The whole part of the default is moved up by an amount that grows with the row: 1.5
            // in row 12 becomes 1 + 3.25 + 12 = 16.25. The quarter is exact in binary and would
            // reveal a fraction lost on the way.
            Definir(campo, Inteiro(campo) + 3.25 + n);
          } else {
            Definir(campo, Inteiro(campo) + 3 + n);
          }
          break;
      }
    }
    // The channels as the store's defaults give them; the watched folder
    // and the fiscal files each need more than a value.
    config.VeroRevaruz.MonitorarPasta = false;
    // These settings come after the loop because it may have switched them on or given them a
    // made-up text, and the last assignment is the one saved.
    config.RFD.GerarRFD = false;
    std::filesystem::create_directories(Pasta() + "ncm");
    config.NCM.DirNCMSalvar = Pasta() + "ncm";
    // The price server starts with the load: a port of its own, a file.
    config.TC.TCP_Porta = vero::testsupport::PortaLivre();
    config.TC.Arq_Precos = Pasta() + "precos.txt";
    // The temporary stream closes at the end of the statement, so the line is on disk before any
    // load looks for it.
    std::ofstream(Pasta() + "precos.txt") << "7891000100103|PRODUTO|1,00\r\n";
    // Until this call the new values exist only in memory; both loads work from the file written
    // here.
    config.SalvarArquivo();
  }

  // Empty during the headless load. It is built on the window from Janela(), so it must be
  // destroyed before that window.
  std::unique_ptr<TJanelaQt> fQt;
};

// Loads the same file twice, each time into its own window, and dumps the components after each
// load. The widget layer is the one intended difference, so a differing line points to it.
TEST_F(CargaJanela, HeadlessAndWindowedLoadsLeaveEveryComponentAlike) {
  EscreverFixture();
  const std::string fixture = Ler(Pasta() + "VeroRevaruz.ini");

  Janela().CarregarConfiguracao(true);
  const std::vector<std::string> semJanela = Despejar(Janela());
  // Both loads read the same price server port from the file, so the first window goes before the
  // second one loads. The file is compared after that, which also covers anything written while
  // the window closes.
  fJanela.reset();
  ASSERT_EQ(Ler(Pasta() + "VeroRevaruz.ini"), fixture) << "a load writes nothing";

  // The widgets exist before the load, as in the program.
  fQt = std::make_unique<TJanelaQt>(Janela());
  Janela().CarregarConfiguracao(true);
  const std::vector<std::string> comJanela = Despejar(Janela());

  // Two dumps that were both nearly empty would compare equal, so a minimum size is required
  // first.
  ASSERT_GT(semJanela.size(), 500u) << "the dump reached the components";
  // Fatal, because the loop below indexes both dumps by the length of the first. The comparisons
  // themselves are not, so one run reports each line that differs.
  ASSERT_EQ(semJanela.size(), comJanela.size());
  for (std::size_t i = 0; i < semJanela.size(); ++i) EXPECT_EQ(comJanela[i], semJanela[i]);
  // The file's values reached the components (the dump is no list of
  // defaults on both sides).
  auto tem = [&](const std::string& linha) {
    // Looks for the whole line, name and value, in the headless dump only; the loop above has
    // already compared that one with the windowed dump.
    return std::find(semJanela.begin(), semJanela.end(), linha) != semJanela.end();
  };
  // Expected values are read back from the file rather than written out here, so they follow the
  // fixture when the map gains or loses rows and the numbering shifts.
  TMonitorConfig lido(Pasta() + "VeroRevaruz.ini");
  lido.CarregarArquivo();
  EXPECT_TRUE(tem("EMAIL.Host=" + lido.Email.Email));
  EXPECT_TRUE(tem("CHQ.Favorecido=" + lido.CHQ.Favorecido));
  EXPECT_TRUE(tem("ESCPOS.Colunas=" + std::to_string(lido.PosPrinter.Colunas)));
}

}  // namespace
}  // namespace vero::monitor::janela::teste
