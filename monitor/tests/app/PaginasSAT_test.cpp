// The SAT pages over the window's control model: the brand catalogue
// "SAT/dfesat.ini" of a program folder of our own, the brand list, the
// network page both ways, the buttons against the fake SAT library, the
// receipt preparation and the fields that reach the component at once.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "JanelaTeste.h"
#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/Exceptions.h"
#include "monitor/app/ConfiguracaoSAT.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {
namespace {

using namespace vero::documents::sat;
namespace fs = std::filesystem;

// A host that answers the confirmation boxes from a queue (the default
// button once it is empty).
class THostRespostas : public teste::THostGravador {
 public:
  std::deque<TModalResult> RespostasCaixa;
  TModalResult MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType tipo, TMsgDlgButtons b,
                          TModalResult padrao) override {
    teste::THostGravador::MessageBox(texto, titulo, tipo, b, padrao);
    if (RespostasCaixa.empty()) return padrao;
    TModalResult r = RespostasCaixa.front();
    RespostasCaixa.pop_front();
    return r;
  }
};

class PaginasSAT : public teste::JanelaTeste {
 protected:
  TFrmVeroRevaruz& J() {
    if (!fJanela) {
      fJanela = std::make_unique<TFrmVeroRevaruz>(fHostSAT);
      fJanela->Timer1().SetEnabled(false);
    }
    return *fJanela;
  }
  template <class T>
  T& C(const char* nome) {
    return J().Controles().Obter<T>(nome);
  }
  TSATDoMonitor& Sat() { return static_cast<TSATDoMonitor&>(*J().Componente<TVozuSAT>("SAT")); }

  static void Gravar(const fs::path& arquivo, const std::string& texto) {
    fs::create_directories(arquivo.parent_path());
    std::ofstream(arquivo, std::ios::binary) << texto;
  }
  void Catalogo(const std::string& texto) { Gravar(Pasta() + "SAT/dfesat.ini", texto); }

  // The message the action raises, "<nada>" when none.
  static std::string Erro(const std::function<void()>& acao) {
    try {
      acao();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "<nada>";
  }

  THostRespostas fHostSAT;
};

// ---- the catalogue ----

// A maker's folder as delivered: its library under the Windows name's
// shared-object form, a set-up file and a notice.
void PastaDoFabricante(const fs::path& pasta) {
  fs::create_directories(pasta);
  std::ofstream(pasta / "libSAT.so") << "biblioteca nova";
  std::ofstream(pasta / "sat.ini") << "[novo]";
  std::ofstream(pasta / "LEIAME.txt") << "leia";
}

TEST_F(PaginasSAT, MarcaCopiaOsArquivosUmaVezEApontaABiblioteca) {
  PastaDoFabricante(Pasta() + "fab");
  // Already in the program folder: a set-up file of the device's own and
  // an older library.
  Gravar(Pasta() + "sat.ini", "[meu]");
  Gravar(Pasta() + "libSAT.so", "biblioteca velha");
  const auto antiga = fs::last_write_time(Pasta() + "fab/libSAT.so") - std::chrono::hours(48);
  fs::last_write_time(Pasta() + "fab/LEIAME.txt", antiga);
  Catalogo("[SAT1]\r\nMarca=Outra\r\nPastaOrigem64={app}/nada\r\nLibWin64=x.dll\r\n"
           "[SAT2]\r\nMarca=ABC\r\nPastaOrigem64={app}/fab\r\nPastaDestino={app}\r\nLibWin64=SAT.dll\r\n");
  J().Config().SAT.SAT.Marca = "abc";

  J().ConfiguraMarcaSAT();
  EXPECT_EQ(Ler(Pasta() + "sat.ini"), "[meu]");
  EXPECT_EQ(Ler(Pasta() + "libSAT.so"), "biblioteca nova");
  EXPECT_EQ(Ler(Pasta() + "LEIAME.txt"), "leia");
  EXPECT_EQ(fs::last_write_time(Pasta() + "LEIAME.txt"), antiga);
  EXPECT_EQ(C<TEdit>("edNomeDLL").Text(), Pasta() + "SAT.dll");
  // No model or code page in the section: the defaults, also in the component.
  EXPECT_EQ(C<TComboBox>("cbxModeloSAT").ItemIndex(), 2);
  EXPECT_EQ(C<TSpinEdit>("sePagCod").Value(), 65001);
  EXPECT_EQ(Sat().NomeDLL(), Pasta() + "SAT.dll");
  EXPECT_EQ(Sat().Modelo(), TVozuSATModelo::satDinamico_stdcall);
  EXPECT_EQ(Sat().Config().PaginaDeCodigo, 65001);

  // The same brand again copies nothing, but points at the copy again.
  fs::remove(Pasta() + "LEIAME.txt");
  C<TEdit>("edNomeDLL").SetText("outra");
  J().ConfiguraMarcaSAT();
  EXPECT_FALSE(fs::exists(Pasta() + "LEIAME.txt"));
  EXPECT_EQ(C<TEdit>("edNomeDLL").Text(), Pasta() + "SAT.dll");
}

struct CasoCatalogo {
  const char* nome;
  const char* marca;
  const char* catalogo;  // nullptr: no file
  const char* erro;      // "<nada>" for none; {dll}/{cat} stand for the paths
  const char* nomeDLL;   // edNomeDLL afterwards
  int modelo;
  int paginaDeCodigo;
};

TEST_F(PaginasSAT, CasosDoCatalogo) {
  const CasoCatalogo casos[] = {
      {"sem marca nada muda", "", nullptr, "<nada>", "antes", 0, 0},
      {"sem catalogo", "abc", nullptr, "Arquivo {cat} não encontrado", "antes", 0, 0},
      {"lacuna encerra a busca", "abc", "[SAT1]\r\nMarca=x\r\n[SAT3]\r\nMarca=abc\r\nLibWin64=\r\n",
       "Marca [abc] não encontrada no arquivo: {cat}", "antes", 0, 0},
      {"biblioteca vazia limpa o nome", "abc",
       "[SAT1]\r\nMarca=ABC\r\nPastaOrigem64={app}/fab\r\nModelo=1\r\nPaginaDeCodigo=1252\r\n", "<nada>", "", 1, 1252},
      {"biblioteca ausente", "abc", "[SAT1]\r\nMarca=abc\r\nPastaOrigem64=/nao/existe\r\nLibWin64=SAT.dll\r\n",
       "Arquivo /nao/existe/SAT.dll não encontrado", "antes", 0, 0},
      {"so a origem", "abc", "[SAT1]\r\nMarca=abc\r\nPastaOrigem64={app}/fab\r\nLibWin64=SAT.dll\r\nModelo=3\r\n",
       "<nada>", "{app}/fab/SAT.dll", 3, 65001},
  };
  PastaDoFabricante(Pasta() + "fab");
  const std::string cat = Pasta() + "SAT/dfesat.ini";
  for (const CasoCatalogo& k : casos) {
    SCOPED_TRACE(k.nome);
    fs::remove(cat);
    if (k.catalogo) Catalogo(k.catalogo);
    J().Config().SAT.SAT.Marca = k.marca;
    C<TEdit>("edNomeDLL").SetText("antes");
    C<TComboBox>("cbxModeloSAT").SetItemIndex(0);
    C<TSpinEdit>("sePagCod").SetValue(0);
    auto troca = [&](std::string t) {
      for (auto [de, para] : {std::pair<std::string, std::string>{"{cat}", cat}, {"{app}/", Pasta()}}) {
        if (auto p = t.find(de); p != std::string::npos) t.replace(p, de.size(), para);
      }
      return t;
    };
    EXPECT_EQ(Erro([&] { J().ConfiguraMarcaSAT(); }), troca(k.erro));
    EXPECT_EQ(C<TEdit>("edNomeDLL").Text(), troca(k.nomeDLL));
    EXPECT_EQ(C<TComboBox>("cbxModeloSAT").ItemIndex(), k.modelo);
    EXPECT_EQ(C<TSpinEdit>("sePagCod").Value(), k.paginaDeCodigo);
  }
}

TEST_F(PaginasSAT, FalhaDoCatalogoAindaConfiguraOComponente) {
  Catalogo("[SAT1]\r\nMarca=outra\r\n");
  J().Config().SAT.SAT.Marca = "abc";
  C<TEdit>("edNomeDLL").SetText(Pasta() + "minha.so");
  EXPECT_NE(Erro([&] { J().ConfiguraMarcaSAT(); }), "<nada>");
  EXPECT_EQ(Sat().NomeDLL(), Pasta() + "minha.so");
}

TEST_F(PaginasSAT, ListaDeMarcas) {
  Catalogo("[SAT1]\r\nMarca=Alfa\r\nLibWin64=a.dll\r\n[SAT2]\r\nMarca=Beta\r\n[SAT3]\r\nMarca=Gama\r\nLibWin64=g.dll\r\n");
  auto& marca = C<TComboBox>("cbSATMarca");
  J().Config().SAT.SAT.Marca = "Gama";
  J().CarregarMarcasSAT();
  ASSERT_EQ(marca.Items().Count(), 3);
  EXPECT_EQ(marca.Items()[0], "Manual");
  EXPECT_EQ(marca.Items()[1], "Alfa");
  EXPECT_EQ(marca.Items()[2], "Gama");
  EXPECT_EQ(marca.ItemIndex(), 2);
  EXPECT_FALSE(C<TEdit>("edNomeDLL").Visible());
  EXPECT_FALSE(C<TComboBox>("cbxModeloSAT").Visible());

  // Two or more items: not read again.
  Catalogo("[SAT1]\r\nMarca=Delta\r\nLibWin64=d.dll\r\n");
  J().Config().SAT.SAT.Marca = "";
  J().CarregarMarcasSAT();
  EXPECT_EQ(marca.Items().Count(), 3);
  EXPECT_EQ(marca.Text(), "Gama");

  // One item (a list without catalogue) is read again; no brand is "Manual".
  marca.Items().Clear();
  marca.Items().Add("Manual");
  fs::remove(Pasta() + "SAT/dfesat.ini");
  J().CarregarMarcasSAT();
  ASSERT_EQ(marca.Items().Count(), 1);
  EXPECT_EQ(marca.Text(), "Manual");
  EXPECT_TRUE(C<TEdit>("edNomeDLL").Visible());
  EXPECT_TRUE(C<TSpinEdit>("sePagCod").Visible());
}

TEST_F(PaginasSAT, CargaMostraAMarcaEASalvaGravaOTexto) {
  Catalogo("[SAT1]\r\nMarca=Alfa\r\nLibWin64=a.dll\r\n");
  EscreverIni("[SAT]\r\nMarca=Alfa\r\nPathCFe=/cfe\r\nPathCFeCanc=\r\nPathCFeEnvio=/env\r\n");
  J().CarregarConfiguracao(false);
  EXPECT_EQ(C<TComboBox>("cbSATMarca").Text(), "Alfa");
  // An empty folder key shows the sales' folder.
  EXPECT_EQ(C<TEdit>("edSATPathArqsCanc").Text(), "/cfe");
  EXPECT_EQ(C<TEdit>("edSATPathArqsEnvio").Text(), "/env");
  // The save reloads the store from its file.
  J().Config().SAT.SAT.Marca = "";
  J().GravarConfiguracao();
  EXPECT_EQ(J().Config().SAT.SAT.Marca, "Alfa");
  // The manual choice is no brand.
  C<TComboBox>("cbSATMarca").SetItemIndex(0);
  J().GravarConfiguracao();
  EXPECT_EQ(J().Config().SAT.SAT.Marca, "");
  EXPECT_EQ(Ler(Pasta() + "VeroRevaruz.ini").find("Marca=Manual"), std::string::npos);
}

// ---- the network page ----

TEST_F(PaginasSAT, RedeNosDoisSentidos) {
  C<TRadioGroup>("rgRedeTipoInter").SetItemIndex(1);
  C<TEdit>("edRedeSSID").SetText("Loja");
  C<TComboBox>("cbxRedeSeg").SetItemIndex(3);
  C<TEdit>("edRedeCodigo").SetText("frase");
  C<TRadioGroup>("rgRedeTipoLan").SetItemIndex(2);
  C<TEdit>("edRedeIP").SetText("10.0.0.2");
  C<TEdit>("edRedeMask").SetText("255.0.0.0");
  C<TEdit>("edRedeGW").SetText("10.0.0.1");
  C<TEdit>("edRedeDNS1").SetText("8.8.8.8");
  C<TEdit>("edRedeDNS2").SetText("1.1.1.1");
  C<TEdit>("edRedeUsuario").SetText("u");
  C<TEdit>("edRedeSenha").SetText("s");
  C<TComboBox>("cbxRedeProxy").SetItemIndex(1);
  C<TEdit>("edRedeProxyIP").SetText("10.0.0.9");
  C<TSpinEdit>("edRedeProxyPorta").SetValue(3128);
  C<TEdit>("edRedeProxyUser").SetText("pu");
  C<TEdit>("edRedeProxySenha").SetText("ps");
  J().ConfiguraRedeSAT();
  TRede& r = Sat().Rede();
  EXPECT_EQ(r.tipoInter, TTipoInterface::infWIFI);
  EXPECT_EQ(r.SSID, "Loja");
  EXPECT_EQ(r.seg, TSegSemFio::segWPA2);
  EXPECT_EQ(r.codigo, "frase");
  EXPECT_EQ(r.tipoLan, TTipoLan::lanIPFIX);
  EXPECT_EQ(r.lanIP, "10.0.0.2");
  EXPECT_EQ(r.lanMask, "255.0.0.0");
  EXPECT_EQ(r.lanGW, "10.0.0.1");
  EXPECT_EQ(r.lanDNS1, "8.8.8.8");
  EXPECT_EQ(r.lanDNS2, "1.1.1.1");
  EXPECT_EQ(r.usuario, "u");
  EXPECT_EQ(r.senha, "s");
  EXPECT_EQ(r.proxy, 1);
  EXPECT_EQ(r.proxy_ip, "10.0.0.9");
  EXPECT_EQ(r.proxy_porta, 3128);
  EXPECT_EQ(r.proxy_user, "pu");
  EXPECT_EQ(r.proxy_senha, "ps");

  r.tipoInter = TTipoInterface::infETHE;
  r.SSID = "";
  r.seg = TSegSemFio::segNONE;
  r.tipoLan = TTipoLan::lanPPPoE;
  r.lanIP = "192.168.1.5";
  r.lanDNS2 = "";
  r.senha = "nova";
  r.proxy = 2;
  r.proxy_porta = 8080;
  r.proxy_senha = "";
  J().LerRedeSAT();
  EXPECT_EQ(C<TRadioGroup>("rgRedeTipoInter").ItemIndex(), 0);
  EXPECT_EQ(C<TEdit>("edRedeSSID").Text(), "");
  EXPECT_EQ(C<TComboBox>("cbxRedeSeg").ItemIndex(), 0);
  EXPECT_EQ(C<TRadioGroup>("rgRedeTipoLan").ItemIndex(), 1);
  EXPECT_EQ(C<TEdit>("edRedeIP").Text(), "192.168.1.5");
  EXPECT_EQ(C<TEdit>("edRedeDNS2").Text(), "");
  EXPECT_EQ(C<TEdit>("edRedeSenha").Text(), "nova");
  EXPECT_EQ(C<TComboBox>("cbxRedeProxy").ItemIndex(), 2);
  EXPECT_EQ(C<TSpinEdit>("edRedeProxyPorta").Value(), 8080);
  EXPECT_EQ(C<TEdit>("edRedeProxySenha").Text(), "");
  EXPECT_EQ(C<TEdit>("edRedeCodigo").Text(), "frase");
}

// ---- the buttons against the fake SAT library ----

// The fake library's own record of the last call, through the image the
// component loaded.
class SATFalso {
 public:
  SATFalso() : fHandle(::dlopen(SATFALSO_SO, RTLD_NOW | RTLD_LOCAL)) {
    if (!fHandle) return;
    reinterpret_cast<void (*)()>(::dlsym(fHandle, "SATFalso_Reiniciar"))();
    fUltima = reinterpret_cast<const char* (*)()>(::dlsym(fHandle, "SATFalso_UltimaChamada"));
  }
  ~SATFalso() {
    if (fHandle) ::dlclose(fHandle);
  }
  bool Pronto() const { return fHandle != nullptr; }
  std::string UltimaChamada() const { return fUltima(); }

 private:
  void* fHandle;
  const char* (*fUltima)() = nullptr;
};

class BotoesSAT : public PaginasSAT {
 protected:
  void SetUp() override {
    PaginasSAT::SetUp();
    ASSERT_TRUE(falso.Pronto());
    C<TComboBox>("cbxModeloSAT").SetItemIndex(1);
    C<TEdit>("edNomeDLL").SetText(SATFALSO_SO);
    C<TEdit>("edtCodigoAtivacao").SetText("12345678");
    C<TEdit>("edtEmitCNPJ").SetText("08.723.218/0001-86");
    C<TEdit>("edtSwHCNPJ").SetText("16.716.114/0001-72");
    C<TEdit>("edtCodUF").SetText("35");
    // The page marks enable activation only with a signature on the page.
    C<TEdit>("edtSwHAssinatura").SetText("SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT");
  }
  void TearDown() override {
    if (fJanela) Sat().DesInicializar();
    PaginasSAT::TearDown();
  }
  // The call without its session number.
  std::string Chamada() const {
    std::string c = falso.UltimaChamada();
    const size_t a = c.find('|');
    const size_t b = c.find('|', a + 1);
    return a == std::string::npos ? c : c.substr(0, a) + c.substr(b);
  }
  void Clicar(const char* botao) { C<TButton>(botao).Click(); }

  SATFalso falso;
};

TEST_F(BotoesSAT, InicializarAlternaEALegendaSegueOEstado) {
  auto& botao = C<TButton>("bInicializar");
  Clicar("bInicializar");
  EXPECT_TRUE(Sat().Inicializado());
  EXPECT_EQ(botao.Text(), "DesInicializar");
  Clicar("bInicializar");
  EXPECT_FALSE(Sat().Inicializado());
  EXPECT_EQ(botao.Text(), "Inicializar");

  // A library that is not there: the error leaves the handler, the caption
  // tells the real state.
  C<TEdit>("edNomeDLL").SetText(Pasta() + "falta.so");
  // The page marks switch the button off; the handler's own refusal is
  // what a stale page would meet.
  EXPECT_FALSE(botao.Enabled());
  botao.SetEnabled(true);
  botao.SetText("?");
  EXPECT_NE(Erro([&] { Clicar("bInicializar"); }), "<nada>");
  EXPECT_FALSE(Sat().Inicializado());
  EXPECT_EQ(botao.Text(), "Inicializar");
}

TEST_F(BotoesSAT, AtivarComOCNPJSoComDigitosEAUF) {
  Clicar("bInicializar");
  Clicar("btAtivarsat");
  EXPECT_EQ(Chamada(), "AtivarSAT|1|12345678|08723218000186|35");
  ASSERT_FALSE(fHostSAT.Caixas.empty());
  EXPECT_EQ(fHostSAT.Caixas.back().Titulo, "Ativar SAT");
  EXPECT_NE(fHostSAT.Caixas.back().Texto.find("Ativado corretamente"), std::string::npos);

  // Punctuation only: refused before the state code is read.
  C<TEdit>("edtEmitCNPJ").SetText("../-");
  C<TEdit>("edtCodUF").SetText("SP");
  // The marks switch activation off for so short a number; the handler
  // still refuses it on its own.
  EXPECT_FALSE(C<TButton>("btAtivarsat").Enabled());
  C<TButton>("btAtivarsat").SetEnabled(true);
  EXPECT_EQ(Erro([&] { Clicar("btAtivarsat"); }), "CNPJ inválido. Configure a aba \"Dados Emitente\"");
  C<TEdit>("edtEmitCNPJ").SetText("08723218000186");
  EXPECT_NE(Erro([&] { Clicar("btAtivarsat"); }), "<nada>");
}

TEST_F(BotoesSAT, StatusEmDezessetelinhasNaOrdemEDevolveARede) {
  Clicar("bInicializar");
  C<TEdit>("edRedeIP").SetText("antes");
  Clicar("btConsultarStatusOPSAT");
  ASSERT_FALSE(fHostSAT.Caixas.empty());
  EXPECT_EQ(fHostSAT.Caixas.back().Titulo, "Consultar Status Operacional");
  vero::rtl::TStringList l;
  l.SetText(fHostSAT.Caixas.back().Texto);
  const char* rotulos[] = {"NSERIE", "LAN_MAC", "STATUS_LAN", "NIVEL_BATERIA", "MT_TOTAL", "MT_USADA",
                           "DH_ATUAL", "VER_SB", "VER_LAYOUT", "ULTIMO_CFe", "LISTA_INICIAL", "LISTA_FINAL",
                           "DH_CFe", "DH_ULTIMA", "CERT_EMISSAO", "CERT_VENCIMENTO", "ESTADO_OPERACAO"};
  ASSERT_EQ(l.Count(), 17);
  for (int i = 0; i < 17; ++i) {
    const std::string& linha = l[i];
    ASSERT_GE(linha.size(), 17u) << linha;
    EXPECT_EQ(linha.substr(15, 2), ": ") << linha;
    std::string rotulo = linha.substr(0, 15);
    rotulo.erase(rotulo.find_last_not_of('.') + 1);
    EXPECT_EQ(rotulo, rotulos[i]);
  }
  EXPECT_EQ(fHostSAT.Caixas.back().Texto.substr(fHostSAT.Caixas.back().Texto.size() - 2), "\r\n");
  EXPECT_NE(l[0].substr(17), "");  // the fake's serial number
  // The device's address as the status gave it to the component.
  EXPECT_NE(Sat().Rede().lanIP, "antes");
  EXPECT_EQ(C<TEdit>("edRedeIP").Text(), Sat().Rede().lanIP);
}

TEST_F(BotoesSAT, AssociarJuntaOsDoisCNPJSemSeparador) {
  Clicar("bInicializar");
  C<TEdit>("edtSwHAssinatura").SetText("QUJD");
  Clicar("btSATAssocia");
  // The pair as typed, joined; the component keeps only its digits.
  EXPECT_EQ(Chamada(), "AssociarAssinatura|12345678|1671611400017208723218000186|QUJD");
  ASSERT_FALSE(fHostSAT.Caixas.empty());
  EXPECT_EQ(fHostSAT.Caixas.back().Titulo, "Associar Assinatura");
}

TEST_F(BotoesSAT, ConfigurarRedeEnviaOXMLDaPagina) {
  Clicar("bInicializar");
  C<TRadioGroup>("rgRedeTipoInter").SetItemIndex(1);
  C<TEdit>("edRedeSSID").SetText("Loja");
  C<TRadioGroup>("rgRedeTipoLan").SetItemIndex(0);
  Clicar("btSATConfigRede");
  const std::string c = Chamada();
  EXPECT_EQ(c.rfind("ConfigurarInterfaceDeRede|12345678|", 0), 0u) << c;
  EXPECT_NE(c.find("<tipoInter>WIFI</tipoInter>"), std::string::npos) << c;
  EXPECT_NE(c.find("<SSID>Loja</SSID>"), std::string::npos) << c;
  ASSERT_FALSE(fHostSAT.Caixas.empty());
  EXPECT_EQ(fHostSAT.Caixas.back().Titulo, "Configurar Interface de Rede");
  EXPECT_NE(fHostSAT.Caixas.back().Texto.find("Rede Configurada com Sucesso"), std::string::npos);
}

TEST_F(BotoesSAT, EventosLeemAPagina) {
  C<TEdit>("edtCodigoAtivacao").SetText("111");
  EXPECT_EQ(Sat().GetcodigoDeAtivacao(), "111");
  C<TEdit>("edtSwHAssinatura").SetText("ASS");
  EXPECT_EQ(Sat().GetsignAC(), "ASS");
}

// ---- the signature ----

const char* const kPFX = "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";

struct CasoAssinatura {
  const char* nome;
  const char* swh;
  const char* emitente;
  const char* assinatura;
  std::deque<TModalResult> respostas;
  bool certificado;   // with it a command that ran would change the field
  const char* caixa;  // the first box's text
};

TEST_F(PaginasSAT, GerarAssinaturaSoComOsDoisCNPJEConfirmada) {
  const char* existente = "Assinatura já existente!\r\nConfirma geração de uma nova Assinatura?";
  const CasoAssinatura casos[] = {
      {"sem software house", "", "08723218000186", "", {}, true, "Informe CNPJ da Software House!"},
      {"sem emitente", "16716114000172", "", "", {}, true, "Informe CNPJ do Emitente!"},
      {"existente e nao", "16716114000172", "08723218000186", "VELHA", {TModalResult::mrNo}, true, existente},
      {"existente e cancela", "16716114000172", "08723218000186", "VELHA", {TModalResult::mrCancel}, true,
       existente},
      // Without a certificate the command fails; its "ERRO: " leaves the
      // field as it was.
      {"falha do comando", "16716114000172", "08723218000186", "VELHA", {TModalResult::mrYes}, false, existente},
  };
  for (const CasoAssinatura& k : casos) {
    SCOPED_TRACE(k.nome);
    auto& cert = J().Config().DFe.Certificado;
    cert.ArquivoPFX = k.certificado ? std::string(VERO_TESTDATA_DIR) + kPFX : std::string();
    cert.Senha = "nfephp";
    cert.CryptLib = 1;
    fHostSAT.Caixas.clear();
    fHostSAT.RespostasCaixa = k.respostas;
    C<TEdit>("edtSwHCNPJ").SetText(k.swh);
    C<TEdit>("edtEmitCNPJ").SetText(k.emitente);
    C<TEdit>("edtSwHAssinatura").SetText(k.assinatura);
    C<TButton>("btnGerarAssinaturaSAT").Click();
    ASSERT_FALSE(fHostSAT.Caixas.empty());
    EXPECT_EQ(fHostSAT.Caixas.front().Texto, k.caixa);
    EXPECT_EQ(C<TEdit>("edtSwHAssinatura").Text(), k.assinatura);
  }
}

TEST_F(PaginasSAT, GerarAssinaturaPoeNaPaginaUmaAssinaturaQueOOpenSSLConfere) {
  const std::string pfx = std::string(VERO_TESTDATA_DIR) + kPFX;
  auto& cert = J().Config().DFe.Certificado;
  cert.ArquivoPFX = pfx;
  cert.Senha = "nfephp";
  cert.CryptLib = 1;
  C<TEdit>("edtSwHCNPJ").SetText("16.716.114/0001-72");
  C<TEdit>("edtEmitCNPJ").SetText("08.723.218/0001-86");
  C<TButton>("btnGerarAssinaturaSAT").Click();
  const std::string assinatura = C<TEdit>("edtSwHAssinatura").Text();
  ASSERT_FALSE(assinatura.empty());

  // The signature over both CNPJs' digits, judged with the certificate's
  // public key.
  const std::string dados = Pasta() + "dados.txt";
  std::ofstream(dados, std::ios::binary) << "1671611400017208723218000186";
  std::ofstream(Pasta() + "assinatura.b64", std::ios::binary) << assinatura << "\n";
  const std::string p = "'" + Pasta();
  const std::string comando =
      "tr -d '\\r\\n' < " + p + "assinatura.b64' | base64 -d > " + p + "assinatura.bin' && "
      "(openssl pkcs12 -in '" + pfx + "' -passin pass:nfephp -nokeys -clcerts 2>/dev/null || "
      "openssl pkcs12 -legacy -in '" + pfx + "' -passin pass:nfephp -nokeys -clcerts) | "
      "openssl x509 -pubkey -noout > " + p + "chave.pem' && "
      "openssl dgst -sha256 -verify " + p + "chave.pem' -signature " + p + "assinatura.bin' " + p + "dados.txt'";
  EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
}

// ---- the receipt ----

struct CasoPreparar {
  bool usarEscPos, gerarPDF;
  const char* impressora;
  bool relatorio;
  TVozuSATExtratoFiltro filtro;
  const char* impressoraEsperada;
};

TEST_F(PaginasSAT, PrepararImpressaoEscolheOExtratoPelaPagina) {
  const CasoPreparar casos[] = {
      {false, false, "", true, TVozuSATExtratoFiltro::fiNenhum, "Balcao"},
      {false, false, "Caixa2", true, TVozuSATExtratoFiltro::fiNenhum, "Caixa2"},
      {false, true, "", true, TVozuSATExtratoFiltro::fiPDF, "Balcao"},
      // A PDF uses the report form even with the ESC/POS receipt chosen.
      {true, true, "", true, TVozuSATExtratoFiltro::fiPDF, "Balcao"},
      {true, false, "", false, TVozuSATExtratoFiltro::fiNenhum, ""},
  };
  const std::string logo = Pasta() + "logo.png";
  std::ofstream(logo, std::ios::binary) << "PNG";
  // The logo's field sits on the document pages, when they are there.
  auto* campoLogo = dynamic_cast<TEdit*>(J().Controles().Encontrar("edtLogoMarcaNFCeSAT"));
  J().Config().DFe.Geral.LogoMarcaNFCeSAT = logo;
  if (campoLogo) campoLogo->SetText(logo);
  J().Config().PosPrinter.Modelo = 1;
  C<TComboBox>("cbxPorta").SetText(Pasta() + "cupom.prn");
  C<TSpinEdit>("seLargura").SetValue(280);
  C<TSpinEdit>("seMargemTopo").SetValue(5);
  C<TCheckBox>("cbPreview").SetChecked(true);
  C<TLabel>("lImpressora").SetText("Balcao");
  C<TRadioGroup>("rdgImprimeChave1LinhaSAT").SetItemIndex(1);
  C<TCheckBox>("cbxQRCodeLateral").SetChecked(false);
  C<TCheckBox>("cbxImprimirCodEANitemSAT").SetChecked(true);
  C<TEdit>("edSH_RazaoSocial").SetText("Minha Software");
  C<TEdit>("edSH_Site").SetText("www.exemplo.com.br");
  auto* objeto = dynamic_cast<TVozuObjetoDFe*>(J().ObjetoComando("SAT"));
  ASSERT_NE(objeto, nullptr);
  ASSERT_TRUE(objeto->OnConfiguraExtratoSAT);
  for (const CasoPreparar& k : casos) {
    SCOPED_TRACE(std::to_string(k.usarEscPos) + std::to_string(k.gerarPDF) + k.impressora);
    C<TCheckBox>("cbUsarEscPos").SetChecked(k.usarEscPos);
    C<TCheckBox>("cbUsarFortes").SetChecked(!k.usarEscPos);
    objeto->OnConfiguraExtratoSAT(k.impressora, k.gerarPDF);
    TSATDoMonitor& sat = Sat();
    ASSERT_EQ(sat.Extrato(), k.relatorio ? static_cast<TVozuSATExtratoClass*>(&sat.ExtratoFortes)
                                         : static_cast<TVozuSATExtratoClass*>(&sat.ExtratoESCPOS));
    EXPECT_EQ(sat.Extrato()->Filtro, k.filtro);
    EXPECT_FALSE(sat.Extrato()->ImprimeQRCodeLateral);
    EXPECT_TRUE(sat.Extrato()->ImprimeCodigoEan);
    EXPECT_EQ(sat.Extrato()->Sistema(), "Minha Software");
    EXPECT_EQ(sat.Extrato()->Site(), "www.exemplo.com.br");
    if (k.relatorio) {
      const auto& f = sat.ExtratoFortes;
      EXPECT_EQ(f.Impressora(), k.impressoraEsperada);
      EXPECT_EQ(f.LarguraBobina, 280);
      EXPECT_EQ(f.MargemSuperior(), 5);
      EXPECT_EQ(f.MostraPreview(), !k.gerarPDF);
      EXPECT_TRUE(f.LogoVisible);
      EXPECT_EQ(f.PictureLogo().Data, "PNG");
    } else {
      EXPECT_EQ(sat.ExtratoESCPOS.ImprimeChaveEmUmaLinha, TAutoSimNao::rSim);
      EXPECT_TRUE(sat.ExtratoESCPOS.ImprimeQRCode);
      EXPECT_TRUE(sat.PosPrinter.Ativo());
      EXPECT_EQ(sat.PosPrinter.Porta(), Pasta() + "cupom.prn");
    }
  }
  // Without the logo file the report form prints none.
  J().Config().DFe.Geral.LogoMarcaNFCeSAT = Pasta() + "sem-logo.png";
  if (campoLogo) campoLogo->SetText(Pasta() + "sem-logo.png");
  Sat().ExtratoFortes.PictureLogo().Data = "velho";
  J().PrepararImpressaoSAT("", true);
  EXPECT_FALSE(Sat().ExtratoFortes.LogoVisible);
  EXPECT_TRUE(Sat().ExtratoFortes.PictureLogo().Empty());
}

// ---- fields that act at once ----

TEST_F(PaginasSAT, GruposDaRedeVisiveisPelaEscolha) {
  const struct {
    int inter, lan;
    bool wifi, pppoe, ipfix;
  } casos[] = {{0, 0, false, false, false}, {1, 1, true, true, false}, {1, 2, true, false, true},
               {0, 2, false, false, true}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.inter) + "/" + std::to_string(k.lan));
    C<TRadioGroup>("rgRedeTipoInter").SetItemIndex(k.inter);
    C<TRadioGroup>("rgRedeTipoLan").SetItemIndex(k.lan);
    EXPECT_EQ(C<TEdit>("gbWiFi").Visible(), k.wifi);
    EXPECT_EQ(C<TEdit>("gbPPPoE").Visible(), k.pppoe);
    EXPECT_EQ(C<TEdit>("gbIPFix").Visible(), k.ipfix);
  }
}

TEST_F(PaginasSAT, ProxySoComConfiguracaoHabilitaOsCampos) {
  for (int item : {1, 0, 2}) {
    C<TComboBox>("cbxRedeProxy").SetItemIndex(item);
    for (const char* nome : {"edRedeProxyIP", "edRedeProxyPorta", "edRedeProxyUser", "edRedeProxySenha"})
      EXPECT_EQ(J().Controles().Encontrar(nome)->Enabled(), item > 0) << nome << " " << item;
  }
}

TEST_F(PaginasSAT, PaginaDeCodigoEUTF8SeAcompanham) {
  C<TSpinEdit>("sePagCod").SetValue(65001);
  EXPECT_TRUE(C<TCheckBox>("cbxUTF8").Checked());
  EXPECT_EQ(Sat().Config().PaginaDeCodigo, 65001);
  C<TCheckBox>("cbxUTF8").SetChecked(false);
  EXPECT_EQ(C<TSpinEdit>("sePagCod").Value(), 0);
  EXPECT_EQ(Sat().Config().PaginaDeCodigo, 0);
  C<TSpinEdit>("sePagCod").SetValue(1252);
  EXPECT_FALSE(C<TCheckBox>("cbxUTF8").Checked());
  EXPECT_EQ(Sat().Config().PaginaDeCodigo, 1252);
  C<TFloatSpinEdit>("sfeVersaoEnt").SetValue(0.08);
  EXPECT_DOUBLE_EQ(Sat().Config().infCFe_versaoDadosEnt, 0.08);
}

TEST_F(PaginasSAT, CamposQueChegamAoComponente) {
  C<TEdit>("edSATLog").SetText("sat.log");
  EXPECT_EQ(Sat().ArqLOG, Pasta() + "sat.log");
  C<TComboBox>("cbxModeloSAT").SetItemIndex(2);
  EXPECT_EQ(Sat().Modelo(), TVozuSATModelo::satDinamico_stdcall);

  const struct {
    const char* caixa;
    bool (*flag)(TVozuSATConfigArquivos&);
  } flags[] = {
      {"cbxSATSalvarCFe", [](TVozuSATConfigArquivos& a) { return a.SalvarCFe; }},
      {"cbxSATSalvarCFeCanc", [](TVozuSATConfigArquivos& a) { return a.SalvarCFeCanc; }},
      {"cbxSATSalvarEnvio", [](TVozuSATConfigArquivos& a) { return a.SalvarEnvio; }},
      {"cbxSATSepararPorCNPJ", [](TVozuSATConfigArquivos& a) { return a.SepararPorCNPJ; }},
      {"cbxSATSepararPorMES", [](TVozuSATConfigArquivos& a) { return a.SepararPorMes(); }},
      {"cbxSATSepararPorANO", [](TVozuSATConfigArquivos& a) { return a.SepararPorAno; }},
      {"cbxSATSepararPorDIA", [](TVozuSATConfigArquivos& a) { return a.SepararPorDia(); }},
      {"cbxSATSepararPorModelo", [](TVozuSATConfigArquivos& a) { return a.SepararPorModelo; }},
  };
  for (bool valor : {true, false}) {
    for (const auto& f : flags) {
      C<TCheckBox>(f.caixa).SetChecked(valor);
      EXPECT_EQ(f.flag(Sat().ConfigArquivos()), valor) << f.caixa;
    }
  }
}

TEST_F(PaginasSAT, UmExtratoDeCadaVez) {
  auto& escpos = C<TCheckBox>("cbUsarEscPos");
  auto& fortes = C<TCheckBox>("cbUsarFortes");
  escpos.SetChecked(true);
  EXPECT_FALSE(fortes.Checked());
  EXPECT_EQ(Sat().Extrato(), &Sat().ExtratoESCPOS);
  fortes.SetChecked(true);
  EXPECT_FALSE(escpos.Checked());
  EXPECT_EQ(Sat().Extrato(), &Sat().ExtratoFortes);
}

TEST_F(PaginasSAT, FiltroDasMascaras) {
  const struct {
    const char* texto;
    char tecla;
    bool passa;
  } casos[] = {{"", '.', true},   {"0,0", '.', true}, {"", ',', true},  {"0,0", ',', false},
               {"", '#', true},   {"", '7', true},    {"", '\b', true}, {"", 'a', false},
               {"", '-', false},  {"", ' ', false}};
  TEdit edit("edtSATMaskVUnit");
  for (const auto& k : casos) {
    edit.SetText(k.texto);
    char tecla = k.tecla;
    J().onMascaraFormatKeyPress(edit, tecla);
    EXPECT_EQ(tecla != 0, k.passa) << k.texto << " " << k.tecla;
    if (k.passa) {
      EXPECT_EQ(tecla, k.tecla);
    }
  }
}

TEST_F(PaginasSAT, MarcasDaPaginaPeloGancho) {
  int chamadas = 0;
  J().OnValidarSAT = [&chamadas] { ++chamadas; };
  for (const char* nome : {"edNomeDLL", "edSATPathArqs", "edSATPathArqsCanc", "edSATPathArqsEnvio",
                           "edtCodigoAtivacao", "edtSwHAssinatura", "edtEmitCNPJ", "edtSwHCNPJ"}) {
    const int antes = chamadas;
    C<TEdit>(nome).SetText("x");
    EXPECT_EQ(chamadas, antes + 1) << nome;
  }
  const int antes = chamadas;
  C<TComboBox>("cbxModeloSAT").SetItemIndex(1);
  C<TComboBox>("cbSATMarca").SetItemIndex(0);
  EXPECT_EQ(chamadas, antes + 2);
}

TEST_F(PaginasSAT, ExcecaoDaAplicacaoVaiAoLogDoSAT) {
  C<TEdit>("edSATLog").SetText("sat.log");
  J().ApplicationProperties1Exception(std::make_exception_ptr(vero::rtl::Exception("  falhou aqui  ")));
  EXPECT_NE(Ler(Pasta() + "sat.log").find(" - Exception - falhou aqui"), std::string::npos) << Ler(Pasta() + "sat.log");
}

}  // namespace
}  // namespace vero::monitor
