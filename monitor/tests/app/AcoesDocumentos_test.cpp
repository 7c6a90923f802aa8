// The document pages' tool actions against the stand-in of the tax
// authorities, the pages pushed into the components and reports, the print
// hooks around a print, the e-mail variables, and the window's answers to
// its components' events.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "JanelaTeste.h"
#include "documents/core/dfe/ArquivosConf.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeConfiguracoes.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "services/mail/VozuMail.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor {
namespace {

using teste::JanelaTeste;

// The recording host, with the answers of the input boxes in a queue (an
// empty optional cancels; kPadrao keeps the text offered).
const std::string kPadrao = "\x01padrao";

class THostPerguntas : public teste::THostGravador {
 public:
  // Each question is stored with the text offered before any answer is applied, so a test can
  // check the default of a box as well as its wording.
  struct TPergunta {
    std::string Titulo, Prompt, Oferecido;
  };
  // Answers are used from the front, one for each box, so they must stand in the order in which
  // the handler asks.
  std::deque<std::optional<std::string>> Entradas;
  std::vector<TPergunta> Perguntas;
  // Answers for boxes that offer a choice. With the queue empty, a box returns the default button
  // the caller named.
  std::deque<TModalResult> Confirmacoes;

  // The question is recorded before the answer is looked up, so a cancelled box is counted too.
  // With no answer queued the box acts as cancelled: it returns false and leaves the caller's text
  // as it was. For example, with "1" offered, kPadrao returns true and keeps "1", while "7"
  // returns true and replaces it.
  bool InputQuery(const std::string& titulo, const std::string& prompt, bool, std::string& valor) override {
    Perguntas.push_back({titulo, prompt, valor});
    if (Entradas.empty()) return false;
    // The answer is moved out before pop_front, which destroys the element in the queue.
    std::optional<std::string> r = std::move(Entradas.front());
    Entradas.pop_front();
    if (!r) return false;
    if (*r != kPadrao) valor = *r;
    return true;
  }
  // The base class still gets the call, but its result is dropped and the queue decides. A box
  // with just an OK button takes nothing from Confirmacoes, so notices shown between two questions
  // do not shift the answers.
  TModalResult MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType tipo, TMsgDlgButtons b,
                          TModalResult padrao) override {
    THostGravador::MessageBox(texto, titulo, tipo, b, padrao);
    if (b == TMsgDlgButtons::mbOK || Confirmacoes.empty()) return padrao;
    TModalResult r = Confirmacoes.front();
    Confirmacoes.pop_front();
    return r;
  }
};

class AcoesDocumentos : public JanelaTeste {
 protected:
  // The window is built on fPerguntas, so its boxes and dialogs reach the queues of this fixture.
  // The timer is switched off at once, so that no tick runs in the middle of a test.
  void SetUp() override {
    JanelaTeste::SetUp();
    fJanela = std::make_unique<TFrmVeroRevaruz>(fPerguntas);
    fJanela->Timer1().SetEnabled(false);
  }

  TFrmVeroRevaruz& J() { return *fJanela; }
  // This is the window's own component, found by name, and not a copy: a note added here is the
  // one the button handlers and the print objects work on. The name and the type must match,
  // because the pointer is used unchecked.
  vero::documents::nfe::TVozuNFe& NFe() { return *J().Componente<vero::documents::nfe::TVozuNFe>("NFE"); }
  // The lines are copied out of the memo, so a result stays valid after a later click rewrites it.
  std::vector<std::string> Resposta() {
    std::vector<std::string> v;
    const auto& l = J().Controles().Obter<TMemo>("mResposta").Lines();
    for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
    return v;
  }
  void Clicar(const char* botao) { J().Controles().Obter<TButton>(botao).Click(); }

  THostPerguntas fPerguntas;
};

// The whole line must be equal. A tag is found only when it stands alone on its line without
// indentation, so the checks also depend on how the reply is broken into lines.
bool TemLinha(const std::vector<std::string>& linhas, const std::string& linha) {
  for (const std::string& l : linhas)
    if (l == linha) return true;
  return false;
}

// Used for failure messages. Every line gets a line break, the last one too, and an empty list
// gives an empty text.
std::string Juntar(const std::vector<std::string>& linhas) {
  std::string t;
  for (const std::string& l : linhas) t += l + "\n";
  return t;
}

// The command goes through the shell with its output thrown away, and 0 means success. Callers put
// single quotes around paths, since the shell splits unquoted ones at spaces.
int Executar(const std::string& comando) { return std::system((comando + " >/dev/null 2>&1").c_str()); }

// ---- against the stand-in ----

const std::string kNotaAutorizada =
    std::string(VERO_TESTDATA_DIR) +
    "/dfe-samples/akretion+nfelib/nfelib/nfe/samples/v4_0/leiauteNFe/42220575277525000178550030000292481295366801-procNFe.xml";

// Points the three document families at the local server: address tables and configuration are
// written first, then the page fields are filled, and last the pages are pushed into the
// components. The certificate variable belongs to the whole process, so its former value is kept
// and put back at the end.
class AcoesSefaz : public AcoesDocumentos {
 protected:
  void SetUp() override {
    AcoesDocumentos::SetUp();
    // The value is copied into a string before setenv runs, since the pointer from getenv may not
    // survive that call. The separate flag tells an unset variable from one set to an empty text.
    const char* antigo = std::getenv("SSL_CERT_FILE");
    fTinhaCert = antigo != nullptr;
    if (antigo) fCertAntigo = antigo;
    // The server object is shared by the tests of this process. Restarting it here keeps the
    // requests of an earlier test out of the counts made in this one.
    servidor.Reiniciar();
    ::setenv("SSL_CERT_FILE", servidor.ArquivoAC().c_str(), 1);
    // The sample note is from Santa Catarina: its sections name the
    // stand-in too.
    std::string tabela = servidor.TabelaServicos();
    const size_t inicio = tabela.find("[NFe_SP_H]");
    // Takes the section from its header through the blank line that ends it. find gives the first
    // of the two line breaks, and adding 2 includes both, so sections appended later stay
    // separated.
    const std::string sp = tabela.substr(inicio, tabela.find("\n\n", inicio) + 2 - inicio);
    // The header "[NFe_SP_H]" has 10 characters, so substr(10) leaves the body of the section
    // alone, and each new header is put in front of it. Both Santa Catarina sections thus carry
    // the addresses of the São Paulo one.
    for (const char* secao : {"[NFe_SC_H]", "[NFe_SC_P]"}) tabela += secao + sp.substr(10);
    // The unnamed stream is closed at the end of its statement, so each table is complete on disk
    // before the configuration that names it is loaded.
    std::ofstream(Pasta() + "servicos.ini") << tabela;
    std::ofstream(Pasta() + "servicos-cte.ini") << servidor.TabelaServicosCTe();
    std::ofstream(Pasta() + "servicos-mdfe.ini") << servidor.TabelaServicosMDFe();
    // A log, for the failures the handlers leave there, and the address
    // files the families take from the pages.
    EscreverIni("[VeroRevaruz]\r\nArquivo_Log=log.txt\r\nGravar_Log=1\r\n[VozuNFeMonitor]\r\nArquivoWebServices=" +
                Pasta() + "servicos.ini\r\nArquivoWebServicesCTe=" + Pasta() +
                "servicos-cte.ini\r\nArquivoWebServicesMDFe=" + Pasta() + "servicos-mdfe.ini\r\n");
    // Loaded after the files it refers to exist and before the page fields are filled, so that the
    // values typed below are the ones that stand.
    J().CarregarConfiguracao(true);
    // The parent folder must exist before the links are made. The page names just this folder, and
    // each family has its own link below it, so the schema files are used without being copied.
    std::filesystem::create_directories(Pasta() + "esquemas");
    std::filesystem::create_directory_symlink(vero::testsupport::PastaSchemasNFe(), Pasta() + "esquemas/NFe");
    std::filesystem::create_directory_symlink(
        vero::testsupport::PastaSchemasCTe() + "/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC", Pasta() + "esquemas/CTe");
    std::filesystem::create_directory_symlink(vero::testsupport::PastaSchemasMDFe() + "/nfephp-org+sped-mdfe/schemes/PL_MDFe_300a", Pasta() + "esquemas/MDFe");

    // The pages as a person would fill them, never saved.
    Controle<TComboBox>("cbSSLLib").SetItemIndex(1);
    Controle<TComboBox>("cbCryptLib").SetItemIndex(1);
    Controle<TComboBox>("cbHttpLib").SetItemIndex(3);
    Controle<TComboBox>("cbXMLSignLib").SetItemIndex(4);
    // The password before the file: the file's change checks the
    // certificate, which the action buttons wait for.
    Controle<TEdit>("edtSenha").SetText(vero::testsupport::cSenhaClienteSefaz);
    Controle<TEdit>("edtArquivoPFX").SetText(vero::testsupport::CertificadoClienteSefaz());
    Controle<TComboBox>("cbUF").SetText("SP");
    Controle<TRadioGroup>("rgTipoAmb").SetItemIndex(1);
    Controle<TComboBox>("cbVersaoWS").SetText("4.00");
    Controle<TComboBox>("cbVersaoWSCTe").SetText("4.00");
    Controle<TComboBox>("cbVersaoWSMDFe").SetText("3.00");
    Controle<TEdit>("edtPathSchemasDFe").SetText(Pasta() + "esquemas");
    // This folder is also where the file dialogs start: the query test expects it with a slash
    // added at the end.
    Controle<TEdit>("edtPathLogs").SetText(Pasta() + "salvos");
    // Filling a field changes the page, not the components. The push must therefore follow the
    // last field, once for each family, as each has its own configuration object.
    J().ConfiguraDFe(NFe().Configuracoes());
    J().ConfiguraDFe(J().Componente<vero::documents::cte::TViriZIr>("CTE")->Configuracoes());
    J().ConfiguraDFe(J().Componente<vero::documents::mdfe::TVozuMDFe>("MDFE")->Configuracoes());
  }

  // The variable is restored, or removed if it was not there before, so that later tests in the
  // same process find the environment unchanged.
  void TearDown() override {
    if (fTinhaCert) {
      ::setenv("SSL_CERT_FILE", fCertAntigo.c_str(), 1);
    } else {
      ::unsetenv("SSL_CERT_FILE");
    }
    AcoesDocumentos::TearDown();
  }

  // Lists the services in the order the requests are held. A request without that field gives an
  // empty text rather than an error, so it still shows up in a comparison.
  std::vector<std::string> Servicos() {
    std::vector<std::string> v;
    for (const auto& p : servidor.Pedidos()) v.push_back(p.value("servico", ""));
    return v;
  }

  // A reference to the single shared instance: whatever a test leaves in the server is still there
  // until the next restart.
  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();

 private:
  bool fTinhaCert = false;
  std::string fCertAntigo;
};

TEST_F(AcoesSefaz, StatusDeCadaFamiliaMostraAResposta) {
  struct TCaso {
    const char* Botao;
    const char* Raiz;
    const char* Servico;
  };
  const TCaso casos[] = {
      {"btnStatusServ", "<retConsStatServ", "nfestatusservico4"},
      {"btnStatusServCTe", "<retConsStatServCTe", "ctestatusservicov4"},
      {"btnStatusServMDFe", "<retConsStatServMDFe", "mdfestatusservico"},
  };
  for (const TCaso& c : casos) {
    // Restarted for each button, so the list of services compared at the end of the round holds
    // that button's request and no other.
    servidor.Reiniciar();
    Clicar(c.Botao);
    const std::vector<std::string> linhas = Resposta();
    ASSERT_FALSE(linhas.empty()) << c.Botao << ": " << Juntar(LinhasLog());
    // rfind from position 0 checks the beginning of the line. "<retConsStatServ" is also the
    // beginning of the CTe and MDFe roots, so for the NFe button it is the service name below that
    // tells the families apart.
    EXPECT_EQ(linhas[0].rfind(c.Raiz, 0), 0u) << linhas[0];
    EXPECT_TRUE(TemLinha(linhas, "<cStat>107</cStat>")) << Juntar(linhas);
    EXPECT_TRUE(TemLinha(linhas, "<tpAmb>2</tpAmb>")) << Juntar(linhas);
    EXPECT_EQ(Servicos(), std::vector<std::string>{c.Servico});
  }
}

TEST_F(AcoesSefaz, ConsultaUsaODocumentoEscolhido) {
  // Respostas answers the file dialog, as Entradas answers the input boxes. The name is given in
  // full, so the sample need not fit the filter checked below.
  fPerguntas.Respostas.push_back(kNotaAutorizada);
  Clicar("btnConsultar");
  ASSERT_EQ(fPerguntas.Dialogos.size(), 1u);
  const TDialogoArquivo& d = fPerguntas.Dialogos[0];
  EXPECT_EQ(d.Titulo, "Selecione a NFE");
  EXPECT_EQ(d.ExtensaoPadrao, "*-nfe.XML");
  EXPECT_EQ(d.Filtro, "Arquivos NFE (*-nfe.XML)|*-nfe.XML|Arquivos XML (*.XML)|*.XML|Todos os Arquivos (*.*)|*.*");
  EXPECT_EQ(d.PastaInicial, Pasta() + "salvos/");
  const std::vector<std::string> linhas = Resposta();
  // The key is nowhere typed in, so finding it in the reply shows that it came from the chosen
  // file.
  EXPECT_TRUE(TemLinha(linhas, "<chNFe>42220575277525000178550030000292481295366801</chNFe>"))
      << Juntar(linhas) << Juntar(LinhasLog());
  EXPECT_TRUE(TemLinha(linhas, "<cStat>217</cStat>")) << Juntar(linhas);
}

// No dialog answer is queued, so each dialog counts as cancelled. The old reply must be gone all
// the same, which means the memo is cleared even when nothing is chosen.
TEST_F(AcoesSefaz, DialogoCanceladoNaoEnviaNada) {
  J().Controles().Obter<TMemo>("mResposta").SetText("resposta anterior");
  NFe().NotasFiscais().LoadFromFile(kNotaAutorizada, false);
  for (const char* botao : {"btnConsultar", "btnCancNF", "btnValidarXML"}) {
    Clicar(botao);
    EXPECT_TRUE(Resposta().empty()) << botao;
  }
  // The note loaded beforehand is still the single one: a cancelled dialog neither empties the
  // list nor adds to it.
  EXPECT_EQ(NFe().NotasFiscais().Count(), 1);
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(AcoesSefaz, CancelamentoEnviaUmEventoDaNotaCarregada) {
  fPerguntas.Respostas.push_back(kNotaAutorizada);
  // The first answer is the batch number, which replaces the offered "1" and returns as idLote 7.
  // The second is the justification, which must reach the request word for word.
  fPerguntas.Entradas = {std::string("7"), std::string("Cancelamento feito pela pagina de teste")};
  Clicar("btnCancNF");
  ASSERT_EQ(fPerguntas.Perguntas.size(), 2u);
  EXPECT_EQ(fPerguntas.Perguntas[0].Titulo, "WebServices Eventos: Cancelamento");
  EXPECT_EQ(fPerguntas.Perguntas[0].Oferecido, "1");
  EXPECT_EQ(fPerguntas.Perguntas[1].Prompt, "Justificativa");
  const std::vector<std::string> linhas = Resposta();
  EXPECT_TRUE(TemLinha(linhas, "<idLote>7</idLote>")) << Juntar(linhas) << Juntar(LinhasLog());
  EXPECT_TRUE(TemLinha(linhas, "<tpEvento>110111</tpEvento>")) << Juntar(linhas);
  EXPECT_TRUE(TemLinha(linhas, "<chNFe>42220575277525000178550030000292481295366801</chNFe>")) << Juntar(linhas);
  // Not signed by an unknown certificate nor refused by its schema: the
  // stand-in registers it (the note is not one of its own).
  EXPECT_TRUE(TemLinha(linhas, "<cStat>136</cStat>")) << Juntar(linhas);
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const std::string corpo = pedidos[0].value("corpo", "");
  EXPECT_NE(corpo.find("<xJust>Cancelamento feito pela pagina de teste</xJust>"), std::string::npos) << corpo;
  // Just two questions were asked and neither gave a protocol number, so the one in the request
  // comes from the loaded document.
  EXPECT_NE(corpo.find("<nProt>"), std::string::npos) << corpo;
}

TEST_F(AcoesSefaz, InutilizacaoPerguntaSeteValores) {
  const std::string ano = vero::rtl::FormatDateTime("yyyy", vero::rtl::Now());
  // The answers follow the order of the boxes. The three kPadrao accept the year, the model 55 and
  // the series 1 as offered, while 10 and 12 replace the offered zeros of the number range.
  fPerguntas.Entradas = {std::string(vero::testsupport::cCNPJClienteSefaz), kPadrao, kPadrao, kPadrao,
                         std::string("10"), std::string("12"), std::string("Numeracao pulada na emissao")};
  Clicar("btnInutilizar");
  ASSERT_EQ(fPerguntas.Perguntas.size(), 7u);
  const std::pair<const char*, std::string> esperadas[] = {
      {"CNPJ", ""}, {"Ano", ano}, {"Modelo", "55"}, {"Serie", "1"}, {"Número Inicial", "0"}, {"Número Final", "0"},
      {"Justificativa", ""}};
  // Title, prompt and offered text are compared by position, so a change in the order of the
  // questions fails here even if the request would still be accepted.
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(fPerguntas.Perguntas[i].Titulo, "WebServices Inutilização ");
    EXPECT_EQ(fPerguntas.Perguntas[i].Prompt, esperadas[i].first);
    EXPECT_EQ(fPerguntas.Perguntas[i].Oferecido, esperadas[i].second) << esperadas[i].first;
  }
  const std::vector<std::string> linhas = Resposta();
  EXPECT_TRUE(TemLinha(linhas, "<cStat>102</cStat>")) << Juntar(linhas) << Juntar(LinhasLog());
  EXPECT_TRUE(TemLinha(linhas, "<nNFIni>10</nNFIni>")) << Juntar(linhas);
  // The year may come back with two digits or four: for 2024, substr(2) gives "24", and either
  // form passes.
  EXPECT_TRUE(TemLinha(linhas, "<ano>" + ano.substr(2) + "</ano>") || TemLinha(linhas, "<ano>" + ano + "</ano>"))
      << Juntar(linhas);
}

TEST_F(AcoesSefaz, NumeroQueNaoEhInteiroFalhaAntesDeEnviar) {
  fPerguntas.Entradas = {std::string("abc")};
  // A document is queued as well, so that a cancelled dialog cannot be the reason why nothing is
  // sent. The text "abc" is what stops the action.
  fPerguntas.Respostas.push_back(kNotaAutorizada);
  Clicar("btnEnviar");
  EXPECT_TRUE(servidor.Pedidos().empty());
  // The failure does not leave the click as an exception. It ends up in the first panel of the
  // status bar, where the test looks for it.
  EXPECT_EQ(J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0), "Exception");
}

TEST_F(AcoesSefaz, TestarServicoMostraOsCamposDaResposta) {
  // The page changed after the last push: the button pushes it again.
  Controle<TRadioGroup>("rgTipoAmb").SetItemIndex(1);
  Clicar("btStatusServico");
  ASSERT_FALSE(fPerguntas.Caixas.empty()) << Juntar(LinhasLog());
  const teste::TCaixa& caixa = fPerguntas.Caixas.back();
  EXPECT_EQ(caixa.Titulo, "Status Serviço");
  for (const char* linha : {"versao: 4.00\r\n", "tpAmb: 2\r\n", "cStat: 107\r\n", "xMotivo: Servico em Operacao\r\n",
                            "cUF: 35\r\n"})
    EXPECT_NE(caixa.Texto.find(linha), std::string::npos) << linha << caixa.Texto;
  // "xObs: " has 6 characters, so finding it 6 before the end means that it closes the text and
  // that its value is empty.
  EXPECT_EQ(caixa.Texto.rfind("xObs: "), caixa.Texto.size() - 6);
}

TEST_F(AcoesSefaz, InformacoesDoCertificado) {
  Clicar("btCertInfo");
  ASSERT_FALSE(fPerguntas.Caixas.empty()) << Juntar(LinhasLog());
  const teste::TCaixa& caixa = fPerguntas.Caixas.back();
  EXPECT_EQ(caixa.Titulo, "Informações do Certificado");
  // The serial number as openssl reads it from the same file.
  const std::string serial = Pasta() + "serial.txt";
  // The expected number is read by a separate program rather than by the code under test, so both
  // would have to make the same mistake for a wrong number to pass.
  ASSERT_EQ(Executar("openssl x509 -in '" + servidor.ArquivoClientes() + "' -noout -serial -out '" + serial + "'"), 0);
  std::string numero = vero::rtl::Trim(Ler(serial));
  // openssl writes the number as "serial=" followed by the digits. Only the part after the equals
  // sign is compared.
  numero = numero.substr(numero.find('=') + 1);
  EXPECT_EQ(caixa.Texto.rfind("Número de Série: " + numero + "\r\n", 0), 0u) << numero << "\n" << caixa.Texto;
  vero::rtl::TStringList linhas;
  linhas.SetText(caixa.Texto);
  EXPECT_EQ(linhas.Count(), 7);
}

// ---- the push from the pages ----

TEST_F(AcoesDocumentos, ValorDaPaginaChegaAoComponenteSemGravar) {
  // The fourth entry of the list, index 3, must arrive in the component as fgtSempre. Reordering
  // the entries of the box without changing the push would break this.
  Controle<TComboBox>("cbTagRejeicao938").SetItemIndex(3);
  Controle<TEdit>("edtPathDownload").SetText(Pasta() + "baixados");
  Controle<TCheckBox>("cbxSepararPorNome").SetChecked(true);
  J().ConfiguraDFe(NFe().Configuracoes());
  EXPECT_EQ(NFe().Configuracoes().Geral().ForcarGerarTagRejeicao938(),
            vero::documents::nfe::TForcarGeracaoTag::fgtSempre);
  EXPECT_EQ(NFe().Configuracoes().Arquivos().DownloadDFe().PathDownload(), Pasta() + "baixados");
  EXPECT_TRUE(NFe().Configuracoes().Arquivos().DownloadDFe().SepararPorNome());
  auto& cte = *J().Componente<vero::documents::cte::TViriZIr>("CTE");
  // Each family needs its own push, yet the download folder comes from the same field, so one edit
  // must show up in both components.
  J().ConfiguraDFe(cte.Configuracoes());
  EXPECT_EQ(cte.Configuracoes().Arquivos().DownloadDFe().PathDownload(), Pasta() + "baixados");
  // The store was not touched.
  EXPECT_EQ(J().Config().DFe.WebService.ForcarGerarTagRejeicao938, 0);
  EXPECT_TRUE(J().Config().DFe.Arquivos.PathDonwload.empty());
}

TEST_F(AcoesDocumentos, ImpressaoTomaAsPaginasComoEstao) {
  Controle<TSpinEdit>("edtNumCopia").SetValue(3);
  Controle<TEdit>("edtSiteEmpresa").SetText("www.loja.example");
  Controle<TEdit>("edSH_RazaoSocial").SetText("Casa do Software");
  Controle<TCheckBox>("cbxExibeResumo").SetChecked(true);
  Controle<TEdit>("edtMsgResumoCanhoto").SetText("Nota [NumeroNF] de [EmitNome]");
  // The note is added before the report is set up, because the variables in the stub text are
  // filled from it.
  auto& nota = NFe().NotasFiscais().Add().NFe();
  nota.ide.nNF = 4512;
  nota.emit.xNome = "Loja Azul";
  auto* objeto = dynamic_cast<TVozuObjetoDFe*>(J().ObjetoComando("NFE"));
  ASSERT_NE(objeto, nullptr);
  // Called directly, so the report object takes the page values without anything being printed.
  objeto->DoConfiguraDANFe(false, "");
  auto* danfe = dynamic_cast<vero::documents::nfe::danfe::TVozuNFeDANFEClass*>(NFe().DANFE());
  ASSERT_NE(danfe, nullptr);
  EXPECT_EQ(danfe->NumCopias(), 3);
  EXPECT_EQ(danfe->Site(), "www.loja.example");
  EXPECT_EQ(danfe->Sistema(), "Casa do Software");
  // The number 4512 is padded to nine digits, giving 000004512.
  EXPECT_EQ(danfe->TextoResumoCanhoto, "Nota 000004512 de Loja Azul");
  // Unticked, the text goes as typed.
  Controle<TCheckBox>("cbxExibeResumo").SetChecked(false);
  // The push has to be repeated for the unticked box to count. The same report object is then read
  // again, so its earlier, substituted text must have been overwritten.
  objeto->DoConfiguraDANFe(false, "");
  EXPECT_EQ(danfe->TextoResumoCanhoto, "Nota [NumeroNF] de [EmitNome]");
}

// ---- the print hooks ----

TEST_F(AcoesDocumentos, JanelaOcultaApareceDuranteAPreviaEVolta) {
  for (const char* nome : {"NFE", "CTE", "MDFE", "BOLETO", "CHQ", "GNRE", "BPE", "NFSE"}) {
    auto* objeto = dynamic_cast<TVozuObjetoDFe*>(J().ObjetoComando(nome));
    ASSERT_NE(objeto, nullptr) << nome;
    // With this box unticked, minimizing hides the window. Every round starts from that state,
    // whatever the object before it left behind.
    Controle<TCheckBox>("cbMostrarNaBarraDeTarefas").SetChecked(false);
    J().ApplicationProperties1Minimize();
    ASSERT_FALSE(J().JanelaVisivel());

    struct TCaso {
      bool Previa;
      bool VisivelDurante;
    };
    for (const TCaso c : {TCaso{true, true}, TCaso{false, false}}) {
      // Starts as the opposite of what is expected, so a callback that never runs fails the check
      // instead of passing by chance.
      bool durante = !c.VisivelDurante;
      // The visibility is taken inside the callback, at the moment of the print. A preview shows
      // the hidden window for that time, a direct print leaves it hidden, and after both it must
      // be hidden again.
      objeto->ImprimirEntreGanchos(c.Previa, [&] { durante = J().JanelaVisivel(); });
      EXPECT_EQ(durante, c.VisivelDurante) << nome << " " << c.Previa;
      EXPECT_FALSE(J().JanelaVisivel()) << nome << " " << c.Previa;
    }
    // Also when the print fails.
    EXPECT_THROW(objeto->ImprimirEntreGanchos(true, [] { throw std::runtime_error("sem impressora"); }),
                 std::runtime_error);
    EXPECT_FALSE(J().JanelaVisivel()) << nome;
  }
}

TEST_F(AcoesDocumentos, JanelaVisivelFicaComoEstava) {
  auto* objeto = dynamic_cast<TVozuObjetoDFe*>(J().ObjetoComando("NFE"));
  J().Restaurar1Click();
  // Counted after the window is restored, so that the comparison covers the print alone. A window
  // that was already visible must not be minimized when the print ends.
  const int antes = fPerguntas.Minimizacoes;
  objeto->ImprimirEntreGanchos(true, [] {});
  EXPECT_TRUE(J().JanelaVisivel());
  EXPECT_EQ(fPerguntas.Minimizacoes, antes);
}

// ---- e-mail variables ----

TEST_F(AcoesDocumentos, VariaveisDaNFe) {
  auto* objeto = dynamic_cast<TVozuObjetoDFe*>(J().ObjetoComando("NFE"));
  // With no note loaded there is nothing to fill in, and the variables stay in the text as
  // written.
  EXPECT_EQ(objeto->DoSubstituirVariaveis("Nota [NumeroNF] de [EmitNome]"), "Nota [NumeroNF] de [EmitNome]");

  auto& n = NFe().NotasFiscais().Add().NFe();
  // The issuer's name contains a variable itself. The expected "000000123 Comercio" below holds
  // only if the name is put in before the number is replaced, so this case guards the order of the
  // replacements.
  n.emit.xNome = "[NumeroNF] Comercio";
  n.emit.xFant = "Azul";
  n.emit.CNPJCPF = "11222333000181";
  n.dest.xNome = "Cliente";
  n.ide.serie = 1;
  n.ide.nNF = 123;
  n.total.ICMSTot.vNF = vero::rtl::Currency::FromDouble(1234.5);
  n.ide.dEmi = vero::rtl::EncodeDate(2024, 3, 5);
  n.ide.dSaiEnt = vero::rtl::EncodeDate(2024, 3, 6);
  // The time of departure is kept in a field of its own, apart from the date, and [hrSaida] is
  // filled from it.
  n.ide.hSaiEnt = vero::rtl::EncodeTime(14, 30, 15, 0);
  n.procNFe.chNFe = "35240311222333000181550010000001231000001234";

  // The pairs fix the edge rules: a text of blanks alone becomes empty, but blanks around other
  // text stay. Names match in any case, number 123 is padded to 000000123 and series 1 to 001, and
  // a variable of another family is left as it stands.
  const std::pair<std::string, std::string> casos[] = {
      {" \r\n\t ", ""},
      {"  sem variaveis  ", "  sem variaveis  "},
      {"[numeronf]/[SerieNF]", "000000123/001"},
      // The platform's decimal separator.
      {"[ValorNF]", "1234,50"},
      {"[dtEmissao] [dtSaida] [hrSaida]", "05/03/2024 06/03/2024 14:30:15"},
      {"[EmitNome] ([EmitFantasia]) [EmitCNPJCPF] para [DestNome]", "000000123 Comercio (Azul) 11222333000181 para Cliente"},
      {"[ChaveNFe] [ChaveCTe]", "35240311222333000181550010000001231000001234 [ChaveCTe]"},
  };
  for (const auto& [modelo, esperado] : casos) {
    EXPECT_EQ(objeto->DoSubstituirVariaveis(modelo), esperado) << modelo;
    std::string r;
    // The window's method and the command object are two ways to the same substitution, so both
    // must give the same text for each template.
    J().SubstituirVariaveisNFe(r, modelo);
    EXPECT_EQ(r, esperado) << modelo;
  }
}

TEST_F(AcoesDocumentos, VariaveisDoCTe) {
  auto* objeto = dynamic_cast<TVozuObjetoDFe*>(J().ObjetoComando("CTE"));
  auto& cte = *J().Componente<vero::documents::cte::TViriZIr>("CTE");
  // Blank text becomes empty even before a document is loaded, unlike text with variables, which
  // the NFe test shows coming back unchanged without a note.
  EXPECT_EQ(objeto->DoSubstituirVariaveis("  "), "");
  auto& c = cte.Conhecimentos().Add().CTe();
  c.vPrest.vTPrest = vero::rtl::Currency::FromDouble(150.25);
  c.vPrest.vRec = vero::rtl::Currency::FromDouble(140);
  c.ide.nCT = 77;
  c.ide.toma4.xNome = "Tomador Quatro";
  // Amounts get two decimals, so 140 becomes 140,00, and number 77 is padded to nine digits.
  // [NumeroNF] belongs to the NFe and stays in the text.
  const std::pair<std::string, std::string> casos[] = {
      {"[valorprest] [ValorRec]", "150,25 140,00"},
      {"[NumeroCTe] [TomaNome]", "000000077 Tomador Quatro"},
      {"[NumeroNF]", "[NumeroNF]"},
  };
  for (const auto& [modelo, esperado] : casos) EXPECT_EQ(objeto->DoSubstituirVariaveis(modelo), esperado) << modelo;
}

// ---- component and application events ----

TEST_F(AcoesDocumentos, PassosDoEmail) {
  auto& mail = *J().Componente<vero::services::TVozuMail>("EMAIL");
  EscreverIni("[VeroRevaruz]\r\nArquivo_Log=log.txt\r\nGravar_Log=1\r\n");
  J().CarregarConfiguracao(true);
  using S = vero::services::TMailStatus;
  // A null text marks a step that must leave no line in the log.
  const std::pair<S, const char*> casos[] = {
      {S::pmsStartProcess, "Email: Iniciando processo de envio."},
      {S::pmsSendCC, nullptr},
      {S::pmsLoginSMTP, "Email: Logando no servidor de e-mail."},
      {S::pmsSendReplyTo, nullptr},
      {S::pmsDone, "Email: Enviado com sucesso"},
  };
  // Both buttons are disabled beforehand, so finding them enabled at the end shows that the steps
  // of the sending switched them back on.
  Controle<TButton>("bCancelar").SetEnabled(false);
  Controle<TButton>("bConfig").SetEnabled(false);
  for (const auto& [status, linha] : casos) {
    // The size is taken anew for each step. That lets a silent step be proved by an unchanged
    // count and a logged one by exactly one more line.
    const size_t antes = LinhasLog().size();
    ASSERT_TRUE(mail.OnMailProcess);
    // The event is raised by hand, so the handler runs as it would during a sending, with no mail
    // server involved.
    mail.OnMailProcess(mail, status);
    const auto log = LinhasLog();
    if (linha == nullptr) {
      EXPECT_EQ(log.size(), antes) << static_cast<int>(status);
    } else {
      ASSERT_EQ(log.size(), antes + 1) << linha;
      EXPECT_EQ(log.back(), linha);
    }
  }
  EXPECT_TRUE(Controle<TButton>("bCancelar").Enabled());
  EXPECT_TRUE(Controle<TButton>("bConfig").Enabled());
}

TEST_F(AcoesDocumentos, ErroDoEmailEmSegundoPlanoViraResposta) {
  EscreverIni("[VeroRevaruz]\r\nArquivo_Log=log.txt\r\nGravar_Log=1\r\nModo_TCP=0\r\nModo_TXT=1\r\n"
              "ArquivoEntrada=ent.txt\r\nArquivoSaida=sai.txt\r\n");
  J().CarregarConfiguracao(true);
  auto& mail = *J().Componente<vero::services::TVozuMail>("EMAIL");
  const std::runtime_error erro("550 caixa cheia");
  // The flag starts as true in both rounds. In the foreground it stays true and the error goes on
  // to the caller. In the background the handler sets it to false and reports the error as an
  // answer instead.
  for (bool segundoPlano : {false, true}) {
    mail.UseThread = segundoPlano;
    bool lancar = true;
    mail.OnMailException(mail, erro, lancar);
    EXPECT_EQ(lancar, !segundoPlano);
  }
  // No channel takes it here: the log has it as an answer.
  const std::string log = Juntar(LinhasLog());
  EXPECT_NE(log.find("ERRO: Erro ao Enviar email: (550 caixa cheia)"), std::string::npos) << log;
}

TEST_F(AcoesDocumentos, RastroDosComponentesVaiAoLogDeles) {
  EscreverIni("[VozuNFeMonitor]\r\nGravar_Log_Comp=1\r\nArquivo_Log_Comp=componentes.txt\r\n");
  J().CarregarConfiguracao(false);
  bool tratado = false;
  for (const char* familia : {"NFE", "CTE", "MDFE", "GNRE"}) {
    // The typed null pointer gives the variable the common base type, so that four components of
    // different classes can be assigned to it and their event used in the same way.
    auto* dfe = static_cast<vero::documents::TVozuDFe*>(nullptr);
    if (std::string(familia) == "NFE") dfe = J().Componente<vero::documents::nfe::TVozuNFe>(familia);
    if (std::string(familia) == "CTE") dfe = J().Componente<vero::documents::cte::TViriZIr>(familia);
    if (std::string(familia) == "MDFE") dfe = J().Componente<vero::documents::mdfe::TVozuMDFe>(familia);
    if (std::string(familia) == "GNRE") dfe = J().Componente<vero::documents::gnre::TVozuGNRE>(familia);
    ASSERT_TRUE(dfe->OnGerarLog) << familia;
    dfe->OnGerarLog(std::string("linha de ") + familia, tratado);
  }
  // The box is read when a line arrives: unticking it stops the trace with no new load or push of
  // the configuration.
  Controle<TCheckBox>("cbLogComp").SetChecked(false);
  NFe().OnGerarLog("descartada", tratado);
  EXPECT_FALSE(tratado);
  // The exact content proves three things at once: the lines keep their order, each ends in CRLF,
  // and the text sent after unticking is absent.
  EXPECT_EQ(Ler(Pasta() + "componentes.txt"), "linha de NFE\r\nlinha de CTE\r\nlinha de MDFE\r\nlinha de GNRE\r\n");
}

TEST_F(AcoesDocumentos, MinimizarEscondeSoSemBarraDeTarefas) {
  for (bool barra : {true, false}) {
    // Each round begins with a visible window, because the one before may have hidden it.
    J().Restaurar1Click();
    Controle<TCheckBox>("cbMostrarNaBarraDeTarefas").SetChecked(barra);
    const int antes = fPerguntas.Minimizacoes;
    J().ApplicationProperties1Minimize();
    // The host is asked to minimize in both cases. Only with the box unticked is the window hidden
    // as well.
    EXPECT_EQ(fPerguntas.Minimizacoes, antes + 1);
    EXPECT_EQ(J().JanelaVisivel(), barra);
  }
}

TEST_F(AcoesDocumentos, LigacoesDoPainelInicial) {
  std::vector<std::string> abertos;
  // Takes the place of the real opening, so no browser starts. It returns true as a successful
  // opening would, and it writes to a local list, so it must not be called after the test ends.
  J().AbrirEnderecoWeb = [&](std::string_view e) {
    abertos.emplace_back(e);
    return true;
  };
  TEnderecosWeb& ew = J().EnderecosWeb();
  const std::pair<const char*, std::string> casos[] = {
      {"ImgCanal", ew.VideoAulas},      {"ImgChat", ew.Chat},         {"imgNetChat", ew.Chat},
      {"ImgDocumentacao", ew.Documentacao}, {"imgNetDoc", ew.Documentacao}, {"imgNetCanal", ew.Documentacao},
      {"VozuGIF1", ew.Suporte},
  };
  for (const auto& [imagem, endereco] : casos) {
    J().ImagemInicioClick(imagem);
    ASSERT_FALSE(abertos.empty()) << imagem;
    EXPECT_EQ(abertos.back(), endereco) << imagem;
  }
  // One address for each click: an image that opened two would pass the check of the last entry
  // but not this count.
  EXPECT_EQ(abertos.size(), std::size(casos));

  auto& imagem = Controle<TImage>("ImgChat");
  // A copy and not a reference, so the starting position is still known after the image moves.
  const TAparencia antes = imagem.Aparencia;
  EXPECT_FALSE(Controle<TImage>("imgNetChat").Visible());
  // Entering shifts the image 3 up and 3 to the left and shows its companion. Leaving must undo
  // both exactly, or the image would creep with each pass of the mouse.
  J().ImagemInicioMouseEnter("ImgChat");
  EXPECT_EQ(imagem.Aparencia.Top, antes.Top - 3);
  EXPECT_EQ(imagem.Aparencia.Left, antes.Left - 3);
  EXPECT_TRUE(Controle<TImage>("imgNetChat").Visible());
  J().ImagemInicioMouseLeave("ImgChat");
  EXPECT_EQ(imagem.Aparencia.Top, antes.Top);
  EXPECT_EQ(imagem.Aparencia.Left, antes.Left);
  EXPECT_FALSE(Controle<TImage>("imgNetChat").Visible());

  // The configuration images enter the configuration.
  J().ImagemInicioClick("Image2");
  EXPECT_TRUE(Controle<TPanel>("pConfig").Visible());
}

// Makes a fresh key for each test in its own folder and puts it on the page, so no private key
// needs to be kept with the tests. The file remains there for openssl to derive the expected
// values from.
class ChavesRSA : public AcoesDocumentos {
 protected:
  void SetUp() override {
    AcoesDocumentos::SetUp();
    // The traditional option asks for the older PEM form of an RSA private key. If openssl is
    // missing or fails, the assertion ends the setup and the test body does not run.
    ASSERT_EQ(Executar("openssl genrsa -traditional -out '" + Pasta() + "chave.pem' 1024"), 0);
    Controle<TMemo>("mRSAKey").SetText(Ler(Pasta() + "chave.pem"));
  }
};

TEST_F(ChavesRSA, ChavePublicaComQuebrasCRLF) {
  std::string publica;
  J().VozuEAD1GetChavePublica(publica);
  ASSERT_EQ(Executar("openssl rsa -in '" + Pasta() + "chave.pem' -pubout -out '" + Pasta() + "publica.pem'"), 0);
  // openssl ends its lines with a single line feed, so the expected text is converted before the
  // comparison.
  std::string esperada = vero::rtl::StringReplace(Ler(Pasta() + "publica.pem"), "\n", "\r\n", vero::rtl::rfReplaceAll);
  EXPECT_EQ(publica, esperada);
  // The first line feed must come directly after a carriage return. If the text had no line break
  // at all, the two sides would differ and the check would fail.
  EXPECT_EQ(publica.find("\n"), publica.find("\r\n") + 1);
}

TEST_F(ChavesRSA, ArquivoXMLDaSoftwareHouse) {
  Controle<TEdit>("edSH_RazaoSocial").SetText("Casa do Software");
  std::filesystem::create_directories(Pasta() + "xml");
  // The name offered from the page is accepted as it is, and it also becomes the name of the file,
  // with ".xml" added, in the folder chosen in the dialog.
  fPerguntas.Entradas = {kPadrao};
  fPerguntas.Respostas.push_back(Pasta() + "xml");
  Controle<TButton>("bRSAeECFc").Click();
  ASSERT_EQ(fPerguntas.Perguntas.size(), 1u);
  EXPECT_EQ(fPerguntas.Perguntas[0].Titulo, "Sw.House");
  EXPECT_EQ(fPerguntas.Perguntas[0].Oferecido, "Casa do Software");
  const std::string arquivo = Pasta() + "xml/Casa do Software.xml";
  ASSERT_FALSE(fPerguntas.Caixas.empty()) << Juntar(LinhasLog());
  EXPECT_EQ(fPerguntas.Caixas.back().Texto, "Arquivo: " + arquivo + " criado");
  // xmllint only parses the file here, so this proves well-formed XML and says nothing about a
  // schema.
  EXPECT_EQ(Executar("xmllint --noout '" + arquivo + "'"), 0);
  // The modulus is the key's, as openssl tells it.
  ASSERT_EQ(Executar("openssl rsa -in '" + Pasta() + "chave.pem' -noout -modulus -out '" + Pasta() + "modulo.txt'"),
            0);
  std::string modulo = Ler(Pasta() + "modulo.txt");
  // openssl writes "Modulus=" before the digits. That part is cut off and the line end trimmed, so
  // that the bare number can be searched for between the tags.
  modulo = vero::rtl::Trim(modulo.substr(modulo.find('=') + 1));
  EXPECT_NE(Ler(arquivo).find("<modulo>" + modulo + "</modulo>"), std::string::npos) << Ler(arquivo);

  // An existing file stays unless the answer is Yes.
  std::ofstream(arquivo) << "antigo";
  fPerguntas.Entradas = {kPadrao};
  fPerguntas.Respostas.push_back(Pasta() + "xml");
  // The name and folder are the same as before, so the file is already there and the question
  // appears. This answer is the No to it.
  fPerguntas.Confirmacoes = {TModalResult::mrNo};
  Controle<TButton>("bRSAeECFc").Click();
  // The question is the last box shown, so no notice of a created file followed it, and the
  // content below is still the old one.
  EXPECT_EQ(fPerguntas.Caixas.back().Texto, "Arquivo já existe, sobrescrever ?");
  EXPECT_EQ(Ler(arquivo), "antigo");
}

TEST_F(AcoesDocumentos, SemChaveAChavePublicaFalha) {
  Controle<TMemo>("mRSAKey").SetText("isto nao e uma chave");
  std::string publica;
  // Called directly, without a button in between, the method lets the error reach the caller
  // rather than returning an empty key.
  EXPECT_THROW(J().VozuEAD1GetChavePublica(publica), std::exception);
}

}  // namespace
}  // namespace vero::monitor
