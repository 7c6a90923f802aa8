// The boleto, bank-statement, look-up and e-mail pages: every key of their
// sections reaches its control and comes back from it, the issuer's masks
// and marks, the log and watched-folder options, and the return file read
// and printed from the page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "JanelaTeste.h"
#include "boleto/core/VidoZizave.h"
#include "devices/transport/Spooler.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/boleto/VozuObjetoBoleto.h"
#include "monitor/config/ConfigChave.h"
#include "services/ibge/VozuIBGE.h"
#include "services/tests/comum/Auxiliar.h"
#include "testsupport/PortaLivre.h"

namespace vero::monitor {
namespace {

// How a control shows its key, by the names of the key map's kinds.
enum class K { Texto, Inteiro, Real, Marcado, Item, ItemTexto, Radio, Check, Valor, Linhas, Cnab };

// One key shown by one control. The secrets, folders and plain texts all go by the same row shape,
// and Tipo alone decides which value the load test writes, how it reads the control and what it
// expects after the save.
struct TLinha {
  const char* Secao;
  const char* Chave;
  const char* Controle;
  K Tipo;
  // Read for K::Check rows alone: the position of the key's box inside a check group. Preview,
  // Progresso and Setup share ckgBOLMostrar and are told apart by 0, 1 and 2.
  int Indice = 0;
};

// The key map of these sections as the pages show it (the account keys of
// "Email"; its document texts belong to the document pages).
const TLinha kLinhas[] = {
    {"CEP", "WebService", "cbCEPWebService", K::Item},
    {"CEP", "Chave_BuscarCEP", "edCEPChaveBuscarCEP", K::Texto},
    {"CEP", "Proxy_Host", "edCONProxyHost", K::Texto},
    {"CEP", "Proxy_Port", "edCONProxyPort", K::Texto},
    {"CEP", "Proxy_User", "edCONProxyUser", K::Texto},
    {"CEP", "Proxy_Pass", "edCONProxyPass", K::Texto},
    {"CEP", "IBGEAcentos", "ckIBGEAcentos", K::Marcado},
    {"SEDEX", "Contrato", "edtSedexContrato", K::Texto},
    {"SEDEX", "SenhaSedex", "edtSedexSenha", K::Texto},
    {"NCM", "DirNCMSalvar", "edNCMDiretorio", K::Texto},
    {"NCM", "DiasValidadeCache", "edNCMDiasValidade", K::Valor},
    {"Email", "NomeExibicao", "edEmailNome", K::Texto},
    {"Email", "Endereco", "edEmailEndereco", K::Texto},
    {"Email", "Email", "edEmailHost", K::Texto},
    {"Email", "Usuario", "edEmailUsuario", K::Texto},
    {"Email", "Senha", "edEmailSenha", K::Texto},
    {"Email", "Porta", "edEmailPorta", K::Valor},
    {"Email", "ExigeSSL", "cbEmailSsl", K::Marcado},
    {"Email", "ExigeTLS", "cbEmailTls", K::Marcado},
    {"Email", "Confirmacao", "cbEmailConfirmation", K::Marcado},
    {"Email", "SegundoPlano", "cbEmailThread", K::Marcado},
    {"Email", "Codificacao", "cbEmailCodificacao", K::Texto},
    {"Email", "HTML", "cbEmailHTML", K::Marcado},
    {"Email", "AttemptsMail", "spnAttemptsMail", K::Valor},
    {"Email", "TimeOutMail", "spnTimeOutMail", K::Valor},
    {"Email", "SSLType", "cbSSLTypeEmail", K::Item},
    {"BOLETO", "Nome", "edtBOLRazaoSocial", K::Texto},
    {"BOLETO", "CNPJCPF", "edtBOLCNPJ", K::Texto},
    {"BOLETO", "Logradouro", "edtBOLLogradouro", K::Texto},
    {"BOLETO", "Numero", "edtBOLNumero", K::Texto},
    {"BOLETO", "Bairro", "edtBOLBairro", K::Texto},
    {"BOLETO", "CodCidade", "edtBOLCodCidade", K::Inteiro},
    {"BOLETO", "Cidade", "cbxEmitCidade", K::Texto},
    {"BOLETO", "CEP", "edtBOLCEP", K::Texto},
    {"BOLETO", "Complemento", "edtBOLComplemento", K::Texto},
    {"BOLETO", "UF", "cbxBOLUF", K::ItemTexto},
    {"BOLETO", "CodigoFlash", "edtBoletoCodigoFlash", K::Texto},
    {"BOLETO", "RespEmis", "cbxBOLEmissao", K::Item},
    {"BOLETO", "Pessoa", "cbxBOLF_J", K::Item},
    {"BOLETO", "Modalidade", "edtModalidade", K::Texto},
    {"BOLETO", "Convenio", "edtConvenio", K::Texto},
    {"BOLETO", "Banco", "cbxBOLBanco", K::Item},
    {"BOLETO", "Conta", "edtBOLConta", K::Texto},
    {"BOLETO", "DigitoConta", "edtBOLDigitoConta", K::Texto},
    {"BOLETO", "Agencia", "edtBOLAgencia", K::Texto},
    {"BOLETO", "DigitoAgencia", "edtBOLDigitoAgencia", K::Texto},
    {"BOLETO", "DigitoAgenciaConta", "edtBOLDigitoAgConta", K::Texto},
    {"BOLETO", "CodCedente", "edtCodCliente", K::Texto},
    {"BOLETO", "LocalPagamento", "edtBOLLocalPagamento", K::Texto},
    {"BOLETO", "CodigoOperacao", "edtOperacaoBeneficiario", K::Texto},
    {"BOLETO", "DirLogos", "deBOLDirLogo", K::Texto},
    {"BOLETO", "Copias", "spBOLCopias", K::Valor},
    {"BOLETO", "Preview", "ckgBOLMostrar", K::Check, 0},
    {"BOLETO", "Progresso", "ckgBOLMostrar", K::Check, 1},
    {"BOLETO", "Setup", "ckgBOLMostrar", K::Check, 2},
    {"BOLETO", "Layout", "cbxBOLLayout", K::Item},
    {"BOLETO", "Filtro", "cbxBOLFiltro", K::Item},
    {"BOLETO", "DirArquivoBoleto", "deBOLDirArquivo", K::Texto},
    {"BOLETO", "Impressora", "cbxBOLImpressora", K::ItemTexto},
    {"BOLETO", "NomeArquivoBoleto", "edNomeArquivo", K::Texto},
    {"BOLETO", "TipoMotorRelatorio", "cbxBolMotorRelatorio", K::Item},
    {"BOLETO", "MargemInferior", "edtBolMargemInferior", K::Real},
    {"BOLETO", "MargemSuperior", "edtBolMargemSuperior", K::Real},
    {"BOLETO", "MargemEsquerda", "edtBolMargemEsquerda", K::Real},
    {"BOLETO", "MargemDireita", "edtBolMargemDireita", K::Real},
    {"BOLETO", "DirArquivoRemessa", "deBolDirRemessa", K::Texto},
    {"BOLETO", "DirArquivoRetorno", "deBolDirRetorno", K::Texto},
    {"BOLETO", "CNAB", "cbxCNAB", K::Cnab},
    {"BOLETO", "LerCedenteRetorno", "chkLerBeneficiarioRetorno", K::Marcado},
    {"BOLETO", "CodTransmissao", "edtCodTransmissao", K::Texto},
    {"BOLETO", "RemoveAcentos", "chkRemoveAcentos", K::Marcado},
    {"BOLETO", "PrefixArqRemessa", "edtPrefixRemessa", K::Texto},
    {"BOLETO", "VersaoArquivo", "edtVersaoArquivo", K::Texto},
    {"BOLETO", "VersaoLote", "edtVersaoLote", K::Texto},
    {"BOLETO", "KeySoftwareHouse", "edtBoletoKeySoftwareHouse", K::Texto},
    {"BOLETO", "MostraPreviewRelRetorno", "chkBOLRelMostraPreview", K::Marcado},
    {"BOLETO", "LogoEmpresa", "edtBOLLogoEmpresa", K::Texto},
    {"BOLETO", "EmailAssuntoBoleto", "edtBOLEmailAssunto", K::Texto},
    {"BOLETO", "EmailMensagemBoleto", "edtBOLEmailMensagem", K::Linhas},
    {"BOLETO", "EmailFormatoHTML", "cbxBOLEmailMensagemHTML", K::Marcado},
    {"BOLETO", "ClientID", "edtClientID", K::Texto},
    {"BOLETO", "ClientSecret", "edtClientSecret", K::Texto},
    {"BOLETO", "KeyUser", "edtKeyUser", K::Texto},
    {"BOLETO", "Scope", "edtScope", K::Texto},
    {"BOLETO", "IndicadorPix", "ChkPix", K::Marcado},
    {"BOLETO", "LogNivel", "cbNivelLogBoleto", K::Item},
    {"BOLETO", "PathGravarRegistro", "edtPathLogBoleto", K::Texto},
    {"BOLETO", "NomeArquivoLog", "edtArquivoLogBoleto", K::Texto},
    {"BOLETO", "Ambiente", "rgTipoAmbBoleto", K::Radio},
    {"BOLETO", "Operacao", "cbOperacaoBoleto", K::Item},
    {"BOLETO", "VersaoDF", "edtVersaoBoleto", K::Texto},
    {"BOLETO", "HttpLib", "cbHttpLibBoleto", K::Item},
    {"BOLETO", "TimeOut", "edtTimeoutWebServicesBoleto", K::Valor},
    {"BOLETO", "SSLType", "cbSSLTypeBoleto", K::Item},
    {"BOLETO", "ArquivoKEY", "edtBolArquivoKey", K::Texto},
    {"BOLETO", "ArquivoCRT", "edtBolArquivoCRT", K::Texto},
    {"BOLETO", "CertificadoHTTP", "ChkBoletoUseCertificadoHTTP", K::Marcado},
    {"BOLETO", "TipoChavePix", "cbxBOLTipoChavePix", K::Item},
    {"BOLETO", "ChavePix", "edtBOLChavePix", K::Texto},
    {"ConsultaCNPJ", "Provedor", "cbxConsCNPJProvedor", K::Item},
    {"ConsultaCNPJ", "Usuario", "edtConsCNPJUsuario", K::Texto},
    {"ConsultaCNPJ", "Senha", "edtConsCNPJSenha", K::Texto},
    {"ConsultaCNPJ", "Proxy_Host", "edCONProxyHost", K::Texto},
    {"ConsultaCNPJ", "Proxy_Port", "edCONProxyPort", K::Texto},
    {"ConsultaCNPJ", "Proxy_User", "edCONProxyUser", K::Texto},
    {"ConsultaCNPJ", "Proxy_Pass", "edCONProxyPass", K::Texto},
    {"ExtratoAPI", "Ambiente", "rgExtratoAPIAmbiente", K::Radio},
    {"ExtratoAPI", "ArqLog", "edtExtratoAPILogArquivo", K::Texto},
    {"ExtratoAPI", "NivelLog", "cbxExtratoAPILogNivel", K::Item},
    {"ExtratoAPI", "BancoConsulta", "cbxExtratoAPIBanco", K::Item},
    {"ExtratoAPIBB", "ArquivoCertificado", "edtExtratoAPIBBCertificado", K::Texto},
    {"ExtratoAPIBB", "ArquivoChavePrivada", "edtExtratoAPIBBChavePrivada", K::Texto},
    {"ExtratoAPIBB", "ClientID", "edtExtratoAPIBBClientID", K::Texto},
    {"ExtratoAPIBB", "ClientSecret", "edtExtratoAPIBBClientSecret", K::Texto},
    {"ExtratoAPIBB", "DeveloperApplicationKey", "edtExtratoAPIBBDevAppKey", K::Texto},
    {"ExtratoAPIBB", "xMCITeste", "edtExtratoAPIBBMCITeste", K::Texto},
    {"ExtratoAPIInter", "ArquivoCertificado", "edtExtratoAPIInterCertificado", K::Texto},
    {"ExtratoAPIInter", "ArquivoChavePrivada", "edtExtratoAPIInterChavePrivada", K::Texto},
    {"ExtratoAPIInter", "ClientID", "edtExtratoAPIInterClientID", K::Texto},
    {"ExtratoAPIInter", "ClientSecret", "edtExtratoAPIInterClientSecret", K::Texto},
    {"ExtratoAPISicoob", "ArquivoCertificado", "edtExtratoAPISicoobCertificado", K::Texto},
    {"ExtratoAPISicoob", "ArquivoChavePrivada", "edtExtratoAPISicoobChavePrivada", K::Texto},
    {"ExtratoAPISicoob", "ClientID", "edtExtratoAPISicoobClientID", K::Texto},
};

// The store's keys of these sections that no page shows: read and written
// back as they were.
const std::set<std::string> kSemControle = {
    "BOLETO.AlteraEscala", "BOLETO.Escala",    "BOLETO.ProxyHost",  "BOLETO.ProxyPass", "BOLETO.ProxyPort",
    "BOLETO.ProxyUser",    "BOLETO.CryptLib",  "BOLETO.XmlSignLib",
};

// The sections are taken from kLinhas itself, so a first row for a new section brings that whole
// section under the checks below: its other keys then need rows too, or an entry in kSemControle.
bool SecaoDestasPaginas(std::string_view secao) {
  for (const TLinha& l : kLinhas)
    if (vero::rtl::SameText(l.Secao, secao)) return true;
  return false;
}

// The document texts of "Email" are the document pages' rows.
bool ChaveDocumento(std::string_view secao, std::string_view chave) {
  // The section is compared through SameText but the key prefixes as exact text, so a key spelled
  // with another case would not be recognised as a document text.
  return vero::rtl::SameText(secao, "Email") && (chave.starts_with("Mensagem") || chave.starts_with("Assunto"));
}

// Compares three lists: the key map against kLinhas, kLinhas against the key map, and the store's
// own keys against kLinhas. Adding a key to one of them without the others fails here with the
// name of the key.
TEST(MapaPaginasServicos, EveryKeyOfTheSectionsHasItsControl) {
  // Entries are whole strings such as "BOLETO.Nome=edtBOLRazaoSocial". With the control inside the
  // string, a key moved to another control shows up twice: as an unknown row and as a missing one.
  std::set<std::string> mapa;
  for (const TMapaChave& e : MapaChaves()) {
    if (SecaoDestasPaginas(e.Secao))
      mapa.insert(std::string(e.Secao) + "." + std::string(e.Chave) + "=" + std::string(e.Controle));
  }
  std::set<std::string> esperado;
  // The same rows without the control, because the store's descriptors give a section and a key
  // but no control to compare.
  std::set<std::string> chavesDaParte;
  for (const TLinha& l : kLinhas) {
    esperado.insert(std::string(l.Secao) + "." + l.Chave + "=" + l.Controle);
    chavesDaParte.insert(std::string(l.Secao) + "." + l.Chave);
  }
  for (const std::string& m : mapa) {
    // The key map holds the document texts under "Email" as well; without this skip they would be
    // reported as rows missing from kLinhas.
    if (m.starts_with("Email.Mensagem") || m.starts_with("Email.Assunto")) continue;
    EXPECT_EQ(esperado.count(m), 1u) << m << " is not a row of these pages";
  }
  for (const std::string& e : esperado) EXPECT_EQ(mapa.count(e), 1u) << e << " is missing from the key map";

  // Every key the store writes in these sections is shown or known to be
  // shown nowhere.
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& c : grupo()) {
      // Three reasons to pass over a key: its section is not on these pages, its use is SoLida and
      // so it is not one the save writes, or it is a document text of "Email".
      if (!SecaoDestasPaginas(c.Secao) || c.Uso == TUsoChave::SoLida || ChaveDocumento(c.Secao, c.Chave)) continue;
      const std::string nome = std::string(c.Secao) + "." + std::string(c.Chave);
      if (kSemControle.count(nome) != 0) continue;
      EXPECT_EQ(chavesDaParte.count(nome), 1u) << nome << " of the store has no control";
    }
  }
}

// A host that answers from queues filled by the test beforehand, so a handler that asks something
// runs to its end without a user. Answers are used in the order they were pushed, and one left
// unused goes to the next box of the same test.
class THostRespostas : public teste::THostGravador {
 public:
  std::deque<TModalResult> Botoes;
  std::deque<std::optional<std::string>> Entradas;
  TModalResult MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType t, TMsgDlgButtons b,
                          TModalResult padrao) override {
    // The base call keeps the box in Caixas, where the tests read its text and title. Its own
    // result is dropped, as the answer comes from the queue or, with an empty queue, from the
    // caller's default.
    THostGravador::MessageBox(texto, titulo, t, b, padrao);
    if (Botoes.empty()) return padrao;
    const TModalResult r = Botoes.front();
    Botoes.pop_front();
    return r;
  }
  bool InputQuery(const std::string&, const std::string&, bool, std::string& valor) override {
    // An empty queue and a queued nullopt both mean a cancelled prompt: false is returned and
    // valor stays as it was. The nullopt is taken off the queue, so the next prompt gets the next
    // entry.
    if (Entradas.empty() || !Entradas.front()) {
      if (!Entradas.empty()) Entradas.pop_front();
      return false;
    }
    valor = *Entradas.front();
    Entradas.pop_front();
    return true;
  }
};

// Fixture for the page tests. The window is not built in SetUp but on the first call of J() or
// C(), which leaves a test free to create folders and write the ini file before any window exists.
class PaginasServicos : public teste::JanelaTeste {
 protected:
  // A chosen state asks the locality service for its cities: here a port
  // nobody listens on, so nothing leaves the machine.
  void SetUp() override {
    JanelaTeste::SetUp();
    vero::services::RedirecionarHostIBGE("http://127.0.0.1:" + std::to_string(vero::testsupport::PortaLivre()));
  }
  void TearDown() override {
    // The window goes first, while the redirection still holds and while fRespostas, the host it
    // was built on, is alive. That host is a member of this class and is destroyed before the
    // members of the base, so the window must not be left for the base to destroy.
    fJanela.reset();
    vero::services::RedirecionarHostIBGE("");
    JanelaTeste::TearDown();
  }
  // Builds the window once and hands out the same one afterwards, so the state of its controls
  // carries over from one step of a test to the next.
  TFrmVeroRevaruz& J() {
    if (!fJanela) {
      fJanela = std::make_unique<TFrmVeroRevaruz>(fRespostas);
      // Stopped at once so that no timed work runs between the steps of a test; the tests call the
      // handlers they need themselves.
      fJanela->Timer1().SetEnabled(false);
    }
    return *fJanela;
  }
  // Typed access to a control by its name. It goes through J(), so the first use in a test may be
  // what creates the window.
  template <class T>
  T& C(const char* nome) {
    return J().Controles().Obter<T>(nome);
  }
  THostRespostas fRespostas;
  // The text each "Section.Key" should have in the file after the save, gathered while the
  // controls are changed and compared once at the end.
  std::map<std::string, std::string> fEsperados;
};

// Reads a field of the store as text, whatever its type, so one comparison serves for all rows:
// booleans become "1" or "0" and numbers their usual text. The first descriptor that matches wins,
// and an unknown key gives "?", which then shows up as a mismatch instead of passing unseen.
std::string ValorNoStore(TMonitorConfig& config, std::string_view secao, std::string_view chave) {
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& c : grupo()) {
      if (!vero::rtl::SameText(c.Secao, secao) || !vero::rtl::SameText(c.Chave, chave)) continue;
      // Campo gives a variant of pointers into this very config object, so what is read here is
      // the current content of the field.
      const TCampoConfig campo = c.Campo(config);
      if (auto* t = std::get_if<std::string*>(&campo)) return **t;
      if (auto* i = std::get_if<int32_t*>(&campo)) return std::to_string(**i);
      if (auto* b = std::get_if<bool*>(&campo)) return **b ? "1" : "0";
      // Takes double as the one kind left after the three above. A further alternative in
      // TCampoConfig needs its own branch before this line, since get_if would yield null here.
      return vero::rtl::FloatToStr(**std::get_if<double*>(&campo));
    }
  }
  return "?";
}

// The counterpart of ValorNoStore: it turns the text into the field's own type. It does not stop
// at the first match, and it does nothing for an unknown key, so a misspelled row is noticed
// later, when its control does not show the value.
void PorNoStore(TMonitorConfig& config, std::string_view secao, std::string_view chave, const std::string& valor) {
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& c : grupo()) {
      if (!vero::rtl::SameText(c.Secao, secao) || !vero::rtl::SameText(c.Chave, chave)) continue;
      const TCampoConfig campo = c.Campo(config);
      if (auto* t = std::get_if<std::string*>(&campo)) **t = valor;
      if (auto* i = std::get_if<int32_t*>(&campo)) **i = vero::rtl::StrToInt(valor);
      // Only "1" sets the flag; other text clears it.
      if (auto* b = std::get_if<bool*>(&campo)) **b = valor == "1";
      if (auto* r = std::get_if<double*>(&campo)) **r = vero::rtl::StrToFloat(valor);
    }
  }
}

// Each row: a value in the file reaches the control as its kind shows it;
// another value put in the control is what the save writes.
TEST_F(PaginasServicos, EveryRowLoadsIntoItsControlAndSavesFromIt) {
  // The page keeps the NCM folder only as one that exists, so both the folder loaded and the one
  // typed later are created before the window starts.
  std::filesystem::create_directories(Pasta() + "ncm1");
  std::filesystem::create_directories(Pasta() + "ncm2");
  // Values the page keeps as given: masked document and postal code, a
  // folder that exists, a log folder with its delimiter.
  const std::map<std::string, std::pair<std::string, std::string>> especiais = {
      {"BOLETO.CNPJCPF", {"11.222.333/0001-81", "11.444.777/0001-61"}},
      {"BOLETO.CEP", {"12345-678", "87654-321"}},
      {"BOLETO.PathGravarRegistro", {"logs/", "outros/"}},
      {"BOLETO.CodCidade", {"0", "0"}},
      {"BOLETO.UF", {"PR", "SC"}},
      {"NCM.DirNCMSalvar", {Pasta() + "ncm1", Pasta() + "ncm2"}},
      {"BOLETO.EmailMensagemBoleto", {"linha 1\\x0D\\x0Alinha 2", "outra\\x0D\\x0Afinal"}},
      {"BOLETO.Impressora", {"", ""}},
  };
  // Written by a store: the secrets of these sections are kept enciphered.
  TMonitorConfig fixture(Pasta() + "VeroRevaruz.ini");
  // The defaults come first, so that the keys without a row, such as those in kSemControle, have
  // ordinary values when the file is written and loaded.
  fixture.DefinirValoresPadrao();
  for (const TLinha& l : kLinhas) {
    const std::string nome = std::string(l.Secao) + "." + l.Chave;
    std::string valor;
    // A value listed by name goes before the one chosen by kind. BOLETO.CEP, for instance, gets
    // "12345-678", since "t-CEP" would not pass the postal code mask as given.
    if (auto it = especiais.find(nome); it != especiais.end()) {
      valor = it->second.first;
    } else {
      switch (l.Tipo) {
        case K::Inteiro: valor = "37"; break;
        case K::Real: valor = "7"; break;
        case K::Marcado: case K::Check: case K::Item: case K::Radio: valor = "1"; break;
        case K::Valor: valor = "9"; break;
        case K::Cnab: valor = "0"; break;
        // The key's name is part of the text, as in "t-Contrato", so two controls of a section
        // that were swapped would each show the wrong text. Rows of kind ItemTexto would land here
        // too, but they have their values in especiais.
        default: valor = std::string("t-") + l.Chave;
      }
    }
    PorNoStore(fixture, l.Secao, l.Chave, valor);
  }
  // Saved through the store and not written by hand, so the window loads a file in the same form
  // the program itself writes.
  fixture.SalvarArquivo();
  J().CarregarConfiguracao(false);

  // Rows already handled. A key listed a second time would find its control already changed by the
  // first pass and fail for the wrong reason.
  std::set<std::string> feitas;
  for (const TLinha& l : kLinhas) {
    const std::string nome = std::string(l.Secao) + "." + l.Chave;
    SCOPED_TRACE(nome);
    if (!feitas.insert(nome).second) continue;
    // The shared proxy edits show the look-ups' one, read from "CEP".
    if (std::string_view(l.Secao) == "ConsultaCNPJ" && std::string_view(l.Chave).starts_with("Proxy_")) continue;
    // Looked up without a type, as the kind decides the cast below. The assertion ends the test on
    // a missing control because the casts are followed straight away by a use of the pointer.
    TControle* c = J().Controles().Encontrar(l.Controle);
    ASSERT_NE(c, nullptr);
    const auto especial = especiais.find(nome);
    std::string novoGravado;
    switch (l.Tipo) {
      case K::Texto:
      case K::Inteiro:
      case K::Real:
      case K::Linhas: {
        // Rebuilds what the fixture wrote for this row, so the rules here must stay in step with
        // the switch that filled the store: the "t-" texts, "37" for whole numbers and "7" for
        // reals.
        std::string visto = especial != especiais.end() ? especial->second.first : std::string("t-") + l.Chave;
        if (l.Tipo == K::Inteiro) visto = especial != especiais.end() ? visto : "37";
        if (l.Tipo == K::Real) visto = "7";
        // The file keeps line breaks as the written-out characters \x0D and \x0A, while the
        // control shows real ones. The stored "linha 1\x0D\x0Alinha 2" is therefore expected as
        // two lines.
        if (l.Tipo == K::Linhas) visto = vero::rtl::StringReplace(vero::rtl::StringReplace(visto, "\\x0D", "\r",
                                                                                          vero::rtl::rfReplaceAll),
                                                                  "\\x0A", "\n", vero::rtl::rfReplaceAll);
        // Text rows are shown by an edit or by a combo box, so both casts are tried. For any other
        // control the text stays empty and the comparison fails.
        std::string atual;
        if (auto* e = dynamic_cast<TEdit*>(c)) atual = e->Text();
        if (auto* cb = dynamic_cast<TComboBox*>(c)) atual = cb->Text();
        EXPECT_EQ(atual, visto);
        std::string novo = especial != especiais.end() ? especial->second.second : std::string("n-") + l.Chave;
        // CodCidade is the one whole-number row at present, and it has "0" for both values in
        // especiais; 37 and 41 serve a row of this kind added without an entry there.
        if (l.Tipo == K::Inteiro && especial == especiais.end()) novo = "41";
        if (l.Tipo == K::Real) novo = "3";
        novoGravado = novo;
        // Here the typed text and the saved text differ: the control gets real line breaks, and
        // the file must show them written out again. The expected value is therefore taken before
        // novo is replaced.
        if (l.Tipo == K::Linhas) {
          novoGravado = novo;
          novo = "outra\r\nfinal";
        }
        if (auto* e = dynamic_cast<TEdit*>(c)) e->SetText(novo);
        if (auto* cb = dynamic_cast<TComboBox*>(c)) {
          // The list of cities would come from the locality service, which cannot be reached in
          // these tests, so the new city is added to the list before it is chosen.
          if (l.Tipo == K::Texto && std::string(l.Controle) == "cbxEmitCidade") {
            cb->Items().Add(novo);
          }
          cb->SetText(novo);
        }
        break;
      }
      case K::ItemTexto: {
        auto& cb = *dynamic_cast<TComboBox*>(c);
        // Dereferenced without a test, so each ItemTexto row must have an entry in especiais. The
        // entry is needed because the text has to be an item the list knows: UF goes from "PR" to
        // "SC".
        const std::string visto = especial->second.first;
        EXPECT_EQ(cb.Text(), visto);
        cb.SetText(especial->second.second);
        novoGravado = especial->second.second;
        break;
      }
      case K::Marcado:
        EXPECT_TRUE(dynamic_cast<TCheckBox*>(c)->Checked());
        dynamic_cast<TCheckBox*>(c)->SetChecked(false);
        novoGravado = "0";
        break;
      case K::Check:
        // The three rows of this group each look at their own box. Clearing one must leave the
        // others ticked, or the next row would fail at this line.
        EXPECT_TRUE(dynamic_cast<TCheckGroup*>(c)->Checked(l.Indice));
        dynamic_cast<TCheckGroup*>(c)->SetChecked(l.Indice, false);
        novoGravado = "0";
        break;
      // The stored number is the item's index, without an offset: 1 in the file selects the second
      // item, and choosing the third one must write "2".
      case K::Item:
        EXPECT_EQ(dynamic_cast<TComboBox*>(c)->ItemIndex(), 1);
        dynamic_cast<TComboBox*>(c)->SetItemIndex(2);
        novoGravado = "2";
        break;
      // The same rule as for a combo box, in the other direction: 1 in the file selects the second
      // button and the first one writes "0".
      case K::Radio:
        EXPECT_EQ(dynamic_cast<TRadioGroup*>(c)->ItemIndex(), 1);
        dynamic_cast<TRadioGroup*>(c)->SetItemIndex(0);
        novoGravado = "0";
        break;
      case K::Valor:
        EXPECT_EQ(dynamic_cast<TSpinEdit*>(c)->Value(), 9);
        // Any number in the edit's range would do as long as it is not the 9 that was loaded;
        // otherwise a save that ignored the control would pass.
        dynamic_cast<TSpinEdit*>(c)->SetValue(12);
        novoGravado = "12";
        break;
      case K::Cnab:
        // 0 is CNAB 400, the second item; the first writes 1.
        EXPECT_EQ(dynamic_cast<TComboBox*>(c)->ItemIndex(), 1);
        dynamic_cast<TComboBox*>(c)->SetItemIndex(0);
        novoGravado = "1";
        break;
    }
    fEsperados[nome] = novoGravado;
  }
  // The shared proxy edits are written under both sections.
  for (const char* k : {"Proxy_Host", "Proxy_Port", "Proxy_User", "Proxy_Pass"})
    fEsperados[std::string("ConsultaCNPJ.") + k] = fEsperados[std::string("CEP.") + k];

  // One save after all controls were changed, so a control that writes over the key of another is
  // caught as well.
  J().GravarConfiguracao();
  // A fresh store read from the disk. Comparing with the window's own configuration would not show
  // whether the values reached the file.
  TMonitorConfig lido(Pasta() + "VeroRevaruz.ini");
  lido.CarregarArquivo();
  for (const auto& [nome, valor] : fEsperados) {
    // Splits "NCM.DirNCMSalvar" into "NCM" and "DirNCMSalvar". The cut is at the first dot, so the
    // section names must not contain one.
    const size_t ponto = nome.find('.');
    EXPECT_EQ(ValorNoStore(lido, nome.substr(0, ponto), nome.substr(ponto + 1)), valor) << nome;
  }
}

// One typed document and what the page makes of it. Pessoa is the index in cbxBOLF_J: 0 takes a
// CPF, 1 a CNPJ. Erro and Consulta are the expected visibility of the error mark and of the
// look-up button.
struct TCasoMascara {
  int Pessoa;
  const char* Digitado;
  const char* Visto;
  bool Erro;
  bool Consulta;
};

// The issuer's document by person kind: a CPF or CNPJ mask once more than
// two characters are typed, the error mark while it is short or invalid,
// the company look-up only for a valid CNPJ; "Outras" leaves it alone.
TEST_F(PaginasServicos, IssuerDocumentMaskAndMarks) {
  // The valid and invalid rows differ only in the last check digit. For the CPF 123456789 the
  // weighted sums are 210 and 255, which leave 1 and 2 when divided by 11, so the digits are 0 and
  // 9: "09" is right and "01" is not. The last row has just two characters, so it stays unmasked
  // but is marked as short.
  const TCasoMascara casos[] = {
      {0, "12345678901", "123.456.789-01", true, false},
      {0, "12345678909", "123.456.789-09", false, false},
      {1, "11222333000181", "11.222.333/0001-81", false, true},
      {1, "11222333000180", "11.222.333/0001-80", true, false},
      {1, "11", "11", true, false},
  };
  for (const TCasoMascara& c : casos) {
    SCOPED_TRACE(c.Digitado);
    // The kind is set before the text, because the mask and the check digits applied while typing
    // depend on it.
    C<TComboBox>("cbxBOLF_J").SetItemIndex(c.Pessoa);
    // Emptied first so that each case starts from the same state and not from the masked text of
    // the case before.
    C<TEdit>("edtBOLCNPJ").SetText("");
    C<TEdit>("edtBOLCNPJ").SetText(c.Digitado);
    EXPECT_EQ(C<TEdit>("edtBOLCNPJ").Text(), c.Visto);
    EXPECT_EQ(C<TImage>("imgErrCNPJBoleto").Visible(), c.Erro);
    EXPECT_EQ(C<TButton>("sbConsultaCNPJBoleto").Visible(), c.Consulta);
  }
  // "Outras": as typed, the marks as they were.
  C<TComboBox>("cbxBOLF_J").SetItemIndex(2);
  // The last case above left the mark on. It is cleared by hand so that the check below proves the
  // edit's handler does not set it for this kind.
  C<TImage>("imgErrCNPJBoleto").SetVisible(false);
  // Longer than two characters and with letters and separators, so a mask applied by mistake would
  // change it.
  C<TEdit>("edtBOLCNPJ").SetText("AB-12/34");
  EXPECT_EQ(C<TEdit>("edtBOLCNPJ").Text(), "AB-12/34");
  EXPECT_FALSE(C<TImage>("imgErrCNPJBoleto").Visible());

  // The captions follow the person kind.
  const struct {
    // Kinds 1 and 2 share their captions; only a natural person, kind 0, gets "C.P.F" and "Nome".
    int Pessoa;
    const char* Documento;
    const char* Nome;
  } rotulos[] = {{0, "C.P.F", "Nome"}, {1, "C.N.P.J", "Razão Social"}, {2, "C.N.P.J", "Razão Social"}};
  for (const auto& r : rotulos) {
    C<TComboBox>("cbxBOLF_J").SetItemIndex(r.Pessoa);
    EXPECT_EQ(C<TLabel>("lblBOLCPFCNPJ").Text(), r.Documento);
    EXPECT_EQ(C<TLabel>("lblBOLNomeRazao").Text(), r.Nome);
  }
}

// The mask is applied to eight digits and leaves an already masked code alone. Shorter input stays
// as typed and is marked, and the look-up button is visible exactly when the mark is not.
TEST_F(PaginasServicos, PostalCodeMaskAndIssuerMarks) {
  const struct {
    const char* Digitado;
    const char* Visto;
    bool Erro;
  } casos[] = {{"12345678", "12345-678", false}, {"1234", "1234", true}, {"01310-100", "01310-100", false},
               {"12345", "12345", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Digitado);
    C<TEdit>("edtBOLCEP").SetText(c.Digitado);
    EXPECT_EQ(C<TEdit>("edtBOLCEP").Text(), c.Visto);
    EXPECT_EQ(C<TImage>("imgErrCEP").Visible(), c.Erro);
    EXPECT_EQ(C<TButton>("sbConsultaCEP").Visible(), !c.Erro);
  }
  // The limit for the name lies between these two: three characters are still marked as an error,
  // four are enough.
  for (auto [texto, erro] : {std::pair{"ABC", true}, std::pair{"ABCD", false}}) {
    C<TEdit>("edtBOLRazaoSocial").SetText(texto);
    EXPECT_EQ(C<TImage>("imgErrRazaoSocial").Visible(), erro) << texto;
  }
  // The key filters of both edits.
  for (auto [tecla, passa] : {std::pair{'a', false}, std::pair{'5', true}, std::pair{'\b', true},
                              std::pair{'-', false}}) {
    // The filters take the key by reference and refuse it by setting it to 0, so the variable must
    // be filled again before the second filter. The hyphen is refused because the mask supplies
    // it; backspace must pass or the text could not be corrected.
    char k = tecla;
    TFrmVeroRevaruz::edtBOLCNPJKeyPress(k);
    EXPECT_EQ(k, passa ? tecla : 0);
    k = tecla;
    TFrmVeroRevaruz::edtBOLCEPKeyPress(k);
    EXPECT_EQ(k, passa ? tecla : 0);
  }
  // Cleared first so that choosing "PR" is a real change of the combo box, whatever the window
  // started with.
  C<TComboBox>("cbxBOLUF").SetItemIndex(-1);
  C<TComboBox>("cbxBOLUF").SetText("PR");
  EXPECT_FALSE(C<TImage>("imgErrUF").Visible());
  C<TComboBox>("cbxBOLUF").SetItemIndex(-1);
  EXPECT_TRUE(C<TImage>("imgErrUF").Visible());
}

// Leaving a folder edit is accepted when it is blank or names an existing folder. Otherwise the
// handler raises its own message and the focus is back on the edit, so the user can correct it.
TEST_F(PaginasServicos, FolderEditsRefuseAFolderThatIsNotThere) {
  const struct {
    const char* Edit;
    // A pointer to the exit handler, called on the window with (J().*c.Sair)(). It fits handlers
    // without arguments only.
    void (TFrmVeroRevaruz::*Sair)();
    const char* Mensagem;
  } casos[] = {
      {"deBOLDirArquivo", &TFrmVeroRevaruz::deBOLDirArquivoExit, "Diretorio destino do Arquivo não encontrado."},
      {"deBOLDirLogo", &TFrmVeroRevaruz::deBOLDirLogoExit, "Diretorio de Logos não encontrado."},
      {"deBolDirRemessa", &TFrmVeroRevaruz::deBolDirRemessaExit, "Diretorio de Arquivos Remessa não encontrado."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Edit);
    // Spaces alone count as no folder at all and must not be looked up on the disk.
    C<TEdit>(c.Edit).SetText("  ");
    EXPECT_NO_THROW((J().*c.Sair)());
    C<TEdit>(c.Edit).SetText(Pasta());
    EXPECT_NO_THROW((J().*c.Sair)());
    C<TEdit>(c.Edit).SetText(Pasta() + "falta");
    // Caught by hand, not with EXPECT_THROW, because the text of the message is part of what is
    // checked.
    try {
      (J().*c.Sair)();
      ADD_FAILURE() << "accepted";
    } catch (const vero::rtl::Exception& e) {
      EXPECT_STREQ(e.what(), c.Mensagem);
    }
    EXPECT_EQ(J().Focado(), &C<TEdit>(c.Edit));
  }
  // Checked apart from the table: the handler of the return folder is given the edit it works for,
  // and that same edit must receive the focus.
  auto& retorno = C<TEdit>("deBolDirRetorno");
  retorno.SetText(Pasta() + "falta");
  EXPECT_THROW(J().BOLDirRetornoExit(retorno), vero::rtl::Exception);
  EXPECT_EQ(J().Focado(), &retorno);
}

// "Gerar Log de Comandos" enables its fields and proposes a file name only
// when there is none.
TEST_F(PaginasServicos, LogOptionEnablesItsFields) {
  auto& log = C<TCheckBox>("cbLog");
  auto& arquivo = C<TEdit>("edLogArq");
  // Ticked first so that the untick further down is a real change and runs the handler, whatever
  // the window's initial state. The name is emptied only after this, as ticking may have filled it
  // in.
  log.SetChecked(true);
  arquivo.SetText("");
  log.SetChecked(false);
  for (const char* nome : {"edLogArq", "sedLogLinhas", "chkMostraLogNaTela"})
    EXPECT_FALSE(J().Controles().Encontrar(nome)->Enabled()) << nome;
  EXPECT_EQ(arquivo.Text(), "");
  log.SetChecked(true);
  for (const char* nome : {"edLogArq", "sedLogLinhas", "chkMostraLogNaTela"})
    EXPECT_TRUE(J().Controles().Encontrar(nome)->Enabled()) << nome;
  EXPECT_EQ(arquivo.Text(), "LOG.TXT");
  log.SetChecked(false);
  // Typed while the option is off, so the next tick meets a name that is already there and must
  // leave it as it is.
  arquivo.SetText("meu.log");
  log.SetChecked(true);
  EXPECT_EQ(arquivo.Text(), "meu.log");
}

// Ticking the option with both folders in place asks for confirmation, and the tick stays only
// after a yes. With either folder missing there is no question, just a notice, and the tick is
// taken back.
TEST_F(PaginasServicos, WatchedFolderAsksAndNeedsBothFolders) {
  std::filesystem::create_directories(Pasta() + "ent");
  std::filesystem::create_directories(Pasta() + "sai");
  auto& pasta = C<TCheckBox>("cbMonitorarPasta");
  const struct {
    const char* Entrada;
    const char* Saida;
    // Empty where no question is expected because a folder is missing.
    std::optional<TModalResult> Resposta;
    bool Marcada;
  } casos[] = {
      {"ent", "sai", TModalResult::mrYes, true},
      {"ent", "sai", TModalResult::mrNo, false},
      {"ent", "falta", std::nullopt, false},
      {"falta", "sai", std::nullopt, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.Entrada) + "/" + c.Saida);
    // Unticked before the folders change, so that the tick below is a change in each case. The
    // boxes are cleared after it, which leaves only those raised by the tick.
    pasta.SetChecked(false);
    C<TEdit>("edEntTXT").SetText(Pasta() + c.Entrada);
    C<TEdit>("edSaiTXT").SetText(Pasta() + c.Saida);
    fRespostas.Caixas.clear();
    // Queued only where the question is asked; an answer left over would be used for the box of a
    // later case.
    if (c.Resposta) fRespostas.Botoes.push_back(*c.Resposta);
    pasta.SetChecked(true);
    EXPECT_EQ(pasta.Checked(), c.Marcada);
    // Exactly one box: when the handler takes the tick back itself, that must not bring up
    // another.
    ASSERT_EQ(fRespostas.Caixas.size(), 1u);
    if (c.Resposta) {
      EXPECT_EQ(fRespostas.Caixas[0].Texto,
                "Ao ativar esta opção, TODOS os arquivos do diretório serão lidos e apagados.\r\nDeseja realmente "
                "continuar?");
    } else {
      EXPECT_EQ(fRespostas.Caixas[0].Texto,
                "Diretorio para monitorar pasta não encontrado!\r\nVerifique os campos: Entrada, Saida.");
      EXPECT_EQ(fRespostas.Caixas[0].Titulo, "Atenção");
      // The focus goes to the input folder in both failing cases, also when it is the output
      // folder that is missing.
      EXPECT_EQ(J().Focado(), &C<TEdit>("edEntTXT"));
    }
  }
  // Unticking asks nothing.
  fRespostas.Caixas.clear();
  pasta.SetChecked(true);
  fRespostas.Caixas.clear();
  pasta.SetChecked(false);
  EXPECT_TRUE(fRespostas.Caixas.empty());
}

// A spooler that keeps the documents it is given.
class TSpoolerTeste : public vero::devices::ISpooler {
 public:
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Fila"}; }
  int ImpressoraPadrao() override { return 0; }
  // Reports all bytes as taken but keeps nothing, so Trabalhos counts only what came through
  // ImprimirDocumento.
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string& d) override { return d.size(); }
  int ImprimirDocumento(const std::string&, const std::string&, const std::string& dados, const std::string& formato,
                        const TOpcoes&) override {
    Trabalhos.push_back({dados, formato});
    // The job number is the number of documents so far: 1 for the first, and so never 0.
    return static_cast<int>(Trabalhos.size());
  }
  // The data of each document with its format, in the order they were printed.
  std::vector<std::pair<std::string, std::string>> Trabalhos;
};

const std::string kCnab400 = std::string(VERO_TESTDATA_DIR) + "/cnab/andersondanilo+CnabPHP/tests/fixtures/cnab400/";

// The assignor of the Bradesco sample: its agency, account and company code.
const char* kCedenteBradesco =
    "Nome=Cedente Vero\r\nBanco=7\r\nCNAB=0\r\nAgencia=1420\r\nConta=0016910\r\nCodCedente=4466911\r\n";

// Follows one return file through the page: choosing it, reading it into the memo, printing the
// report, and then a file of another bank that must fail without disturbing what is shown.
TEST_F(PaginasServicos, ReturnFileIsReadIntoTheReportAndPrinted) {
  std::filesystem::create_directories(Pasta() + "ret");
  std::filesystem::copy_file(kCnab400 + "retorno-cb030400-bradesco.ret", Pasta() + "ret/BRADESCO.RET");
  std::filesystem::copy_file(kCnab400 + "retorno-cnab400-itau.ret", Pasta() + "ret/ITAU.RET");
  // Bradesco, CNAB 400, the assignor kept as configured.
  EscreverIni(std::string("[BOLETO]\r\n") + kCedenteBradesco + "LerCedenteRetorno=0\r\nMostraPreviewRelRetorno=0\r\n");
  J().CarregarConfiguracao(false);
  auto spooler = std::make_shared<TSpoolerTeste>();
  // The cast is unchecked: it relies on the object registered for "BOLETO" being a
  // TVozuObjetoBoleto. From here on the report goes to the test's spooler and no real printer is
  // used.
  static_cast<boleto::TVozuObjetoBoleto*>(J().ObjetoComando("BOLETO"))->Spooler = spooler;
  C<TEdit>("deBolDirRetornoRel").SetText(Pasta() + "ret");
  auto& lista = C<TListView>("lsvArqsRetorno");
  // The list is filled by hand with bare file names; the page finds the files through the folder
  // typed in deBolDirRetornoRel.
  lista.Clear();
  lista.Add({"BRADESCO.RET", {}});
  lista.Add({"ITAU.RET", {}});
  auto& gerar = C<TButton>("bBoletoRelatorioRetorno");
  // Nothing has been read yet, so there is nothing to print.
  EXPECT_FALSE(gerar.Enabled());

  // Nothing chosen.
  C<TButton>("bBOLLerArqRelatorio").Click();
  ASSERT_EQ(fRespostas.Caixas.size(), 1u);
  EXPECT_EQ(fRespostas.Caixas[0].Texto, "Selecione o arquivo a carregar");
  EXPECT_EQ(fRespostas.Caixas[0].Titulo, "Atenção");

  const std::vector<std::string> bloco = {"Arquivo de Retorno processado com sucesso:", "Arquivo: BRADESCO.RET",
                                          "Beneficiario: Cedente Vero", "Total de Titulos: 007",
                                          " - Clique em Gerar Relatório para imprimir."};
  lista.SetItemIndex(0);
  // Read twice on purpose: the memo must gain a second block and not replace the first.
  J().bBOLLerArqRelatorioClick();
  J().bBOLLerArqRelatorioClick();
  auto& memo = C<TMemo>("mBOLRelatorio");
  ASSERT_EQ(memo.Lines().Count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(memo.Lines()[i], bloco[static_cast<size_t>(i % 5)]) << i;
  EXPECT_TRUE(gerar.Enabled());

  // The report of the titles read, under the file chosen.
  lista.SetItemIndex(0);
  J().bBoletoRelatorioRetornoClick();
  ASSERT_EQ(spooler->Trabalhos.size(), 1u);
  EXPECT_EQ(spooler->Trabalhos[0].second, "application/pdf");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // pdftotext opens the file.
  std::ofstream(Pasta() + "resumo.pdf", std::ios::binary) << spooler->Trabalhos[0].first;
  // The file name is looked for in the text taken out of the PDF, since the raw bytes of a PDF
  // need not contain it in readable form. The test needs pdftotext on the machine.
  const std::string texto = vero::services::teste::Rodar("pdftotext -layout '" + Pasta() + "resumo.pdf' -");
  EXPECT_NE(texto.find("BRADESCO.RET"), std::string::npos) << texto;

  // Another bank's file fails in the component; the memo keeps its blocks.
  lista.SetItemIndex(1);
  EXPECT_THROW(J().bBOLLerArqRelatorioClick(), std::exception);
  EXPECT_EQ(memo.Lines().Count(), 10);
}

// A file can be read successfully and still hold no titles: the block is written with a count of
// 000, and the report button stays disabled.
TEST_F(PaginasServicos, ReturnFileWithoutTitlesLeavesTheReportOff) {
  std::filesystem::create_directories(Pasta() + "ret");
  // A Bradesco CNAB 400 header and trailer only.
  std::ifstream in(kCnab400 + "retorno-cb030400-bradesco.ret", std::ios::binary);
  std::string linha, texto;
  while (std::getline(in, linha)) {
    // In CNAB 400 the first character is the record type, and dropping the lines with '1' removes
    // the title details. getline takes the line end away, so it is put back; with the stream in
    // binary mode a carriage return stays part of the line.
    if (!linha.empty() && linha[0] != '1') texto += linha + "\n";
  }
  std::ofstream(Pasta() + "ret/VAZIO.RET", std::ios::binary) << texto;
  // Without a detail the file names no agency or account.
  EscreverIni("[BOLETO]\r\nNome=Cedente Vero\r\nBanco=7\r\nCNAB=0\r\nAgencia=0000\r\nConta=0000000\r\n"
              "CodCedente=4466911\r\n");
  J().CarregarConfiguracao(false);
  C<TEdit>("deBolDirRetornoRel").SetText(Pasta() + "ret");
  C<TListView>("lsvArqsRetorno").Add({"VAZIO.RET", {}});
  C<TListView>("lsvArqsRetorno").SetItemIndex(0);
  J().bBOLLerArqRelatorioClick();
  // The fourth line of the block holds the count, padded to three digits.
  EXPECT_EQ(C<TMemo>("mBOLRelatorio").Lines()[3], "Total de Titulos: 000");
  EXPECT_FALSE(C<TButton>("bBoletoRelatorioRetorno").Enabled());
}

}  // namespace
}  // namespace vero::monitor
