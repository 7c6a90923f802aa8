// Reception, consultation, events, the generic send and their container.

#include <cstdlib>
#include <stdexcept>

#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::bpe {

using L = TLayOutBPe;
using DedoVAdConversao::TSchemaBPe;
using VozuDFeConversao::TVozuTipoEmissao;
using VozuDFeConversao::TVozuTipoEvento;

namespace {

constexpr const char* cQuebra = "\r\n";
// Needed when TBPeEnvEvento::TratarResposta rebuilds the Signature element by hand: the content
// cut from the sent message comes without its outer tag, and so without its namespace.
constexpr const char* cNameSpaceDSig = "http://www.w3.org/2000/09/xmldsig#";
// Compared with the Base64 text, not with the XML or the gzip bytes. Base64 turns 3 bytes into 4
// characters, so the 512000 characters allowed here hold about 384000 compressed bytes.
constexpr size_t cMaximoCorpo = 500 * 1024;

std::string Linha(const std::string& ARotulo, const std::string& AValor) {
  return ARotulo + ": " + AValor + " " + cQuebra;
}

// A zero date stands for "not received yet" and gives a blank in the log instead of the formatted
// zero day.
std::string DataHoraLog(vero::rtl::TDateTime AData) {
  return AData == 0 ? std::string() : vero::foundation::FormatDateTimeBr(AData);
}

// Two decimals and a point whatever the locale, so 1.0 becomes "1.00". The result goes into versao
// attributes and is read back with strtod in the event call.
std::string TextoVersao(double AVersao) { return vero::foundation::FloatToString(AVersao, '.', "0.00"); }

std::string NameSpaceTexto() { return std::string("xmlns=\"") + cBPeNameSpace + "\""; }

// The UF part of a services-INI look-up: the contingency servers by the
// emission form, else the State.
std::string UFDaForma(TVozuTipoEmissao AForma, const std::string& AUF) {
  if (AForma == TVozuTipoEmissao::teSVCAN) return "SVC-AN";
  if (AForma == TVozuTipoEmissao::teSVCRS) return "SVC-RS";
  return AUF;
}

// Used on typed keys, on the protocol's chDFe and on an event's Id, so that they are reduced the
// same way before being compared or put in a file name.
std::string Digitos(const std::string& ATexto) { return ExtrairChaveAcesso(ATexto); }

// The event's own group and schema; null for a type without one.
struct TEventoEsquema {
  TVozuTipoEvento tipo;
  TSchemaBPe schema;
  // Name of the element inside detEvento; DefinirDadosMsg cuts the group out by this name to
  // validate it alone, so it must match the generated tag letter for letter.
  const char* grupo;
};
// A row here decides two things. A type with a row goes to the State's or contingency server and
// has its group checked against its own schema; a type without one is sent to "AN" under the
// LayBPeEventoAN layout and gets the message-level check alone. Adding or removing a row therefore
// changes the routing too.
constexpr TEventoEsquema cEsquemasEvento[] = {
    {TVozuTipoEvento::teCancelamento, TSchemaBPe::schevCancBPe, "evCancBPe"},
    {TVozuTipoEvento::teNaoEmbarque, TSchemaBPe::schevNaoEmbBPe, "evNaoEmbBPe"},
    {TVozuTipoEvento::teAlteracaoPoltrona, TSchemaBPe::schevAlteracaoPoltrona, "evAlteracaoPoltrona"},
    {TVozuTipoEvento::teExcessoBagagem, TSchemaBPe::schevExcessoBagagem, "evExcessoBagagem"},
    {TVozuTipoEvento::teVinculoPgto, TSchemaBPe::schevVincPgto, "evVincPgto"},
    {TVozuTipoEvento::teCancVinculoPgto, TSchemaBPe::schevCancVincPgto, "evCancVincPgto"},
};
// The pointer leads into the constant table, so callers may keep it and must not free it.
const TEventoEsquema* EsquemaEvento(TVozuTipoEvento ATipo) {
  for (const auto& e : cEsquemasEvento)
    if (e.tipo == ATipo) return &e;
  return nullptr;
}

// The text from the first "<procEventoBPe" up to the answer's closing tag.
std::string TextoEventos(const std::string& ARetorno) {
  // Without an event the result is empty, which SalvarEventos takes as nothing to do. The searched
  // names leave out the closing bracket so that a tag with attributes is found as well. If the
  // answer's closing tag is absent, the text runs to the end.
  const size_t ini = ARetorno.find("<procEventoBPe");
  if (ini == std::string::npos) return {};
  const size_t fim = ARetorno.find("</retConsSitBPe");
  return ARetorno.substr(ini, (fim == std::string::npos ? ARetorno.size() : fim) - ini);
}

}  // namespace

// Reception applies this set twice, to the answer's own code and to the protocol's, before it
// stores a protocol in a ticket.
bool CStatProcessadoBPe(int32_t AcStat) {
  switch (AcStat) {
    case 100: case 102: case 110: case 150: case 301: case 302: case 303: return true;
    default: return false;
  }
}

// The consultation uses this set to keep the authorisation protocol a ticket already holds: with
// 101, 151 or 155 the status alone is replaced.
bool CStatCanceladoBPe(int32_t AcStat) { return AcStat == 101 || AcStat == 151 || AcStat == 155; }

// Same set as the processed codes, kept as a separate question because it is asked of the answer
// and not of the protocol.
bool CStatAceitoBPe(int32_t AcStat) { return CStatProcessadoBPe(AcStat); }

// ---- TBPeRecepcao ----

TBPeRecepcao::TBPeRecepcao(IComponenteBPeWS& AComponente, IBilhetesBPeWS& ABilhetes)
    : TBPeWebService(AComponente, "TBPeRecepcao"), Bilhetes(ABilhetes) {
  // The base constructor has already bound the component and the row, which Clear reads. During
  // construction the call resolves to this class's own Clear.
  Clear();
}

// The base goes first because its Clear zeroes the status, which AplicarLinha then restores from
// the row together with the layout and file names. Lote, XMLEnviado and VersaoDF are not touched
// here.
void TBPeRecepcao::Clear() {
  TBPeWebService::Clear();
  AplicarLinha();
  versao.clear();
  verAplic.clear();
  xMotivo.clear();
  Protocolo.clear();
  cStat = 0;
  TMed = 0;
  dhRecbto = 0;
  if (Configuracoes() != nullptr) {
    tpAmb = ConfiguracoesBPe().WebServices().Ambiente();
    cUF = ConfiguracoesBPe().WebServices().UFCodigo();
  }
  // An empty record rather than null, because GerarMsgLog dereferences it even when no answer has
  // been read.
  RetornoRecepcao = std::make_unique<TRetConsSitBPe>();
}

// VersaoDF is settled before the base runs: the first ticket's own layout version, or the
// configured one when no ticket is loaded. DefinirURL later turns it into the number used in the
// services look-up.
void TBPeRecepcao::InicializarServico() {
  if (Bilhetes.Count() == 0) {
    VersaoDF = ConfiguracoesBPe().Geral().VersaoDF();
  } else {
    bool ok = false;
    VersaoDF = DedoVAdConversao::DblToVersaoBPe(ok, Bilhetes.Bilhete(0).BPe().infBPe.versao);
  }
  TBPeWebService::InicializarServico();
}

// The look-up starts from the configured model and State, and a loaded ticket replaces both with
// its own. The ticket's environment is not adopted but compared: a test ticket with the component
// set to production stops here with an exception, before anything is sent.
void TBPeRecepcao::DefinirURL() {
  auto& conf = ConfiguracoesBPe();
  Layout = conf.Geral().ModeloDF() == TModeloBPe::moBPe ? L::LayBPeRecepcao : L::LayBPeRecepcaoTM;
  TModeloBPe modelo = conf.Geral().ModeloDF();
  cUF = conf.WebServices().UFCodigo();
  if (Bilhetes.Count() > 0) {
    const TIde& ide = Bilhetes.Bilhete(0).BPe().ide;
    modelo = ide.tpBPe == TTipoBPe::tbBPeTM ? TModeloBPe::moBPeTM : TModeloBPe::moBPe;
    cUF = ide.cUF;
    if (conf.WebServices().Ambiente() != ide.tpAmb)
      throw EVozuDFeException(
          "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
  }
  double versao = DedoVAdConversao::VersaoBPeToDbl(VersaoDF);
  tpAmb = conf.WebServices().Ambiente();
  VersaoServico.clear();
  URL.clear();
  // With the ticket's cUF at 31 this gives "MG" under normal emission and "SVC-RS" when the
  // emission form is teSVCRS.
  const std::string uf = UFDaForma(conf.Geral().FormaEmissao(), vero::foundation::CodigoUFparaUF(cUF));
  BPe().DFe().ObterParamsServico(DedoVAdConversao::ModeloBPeToNome(modelo), uf,
                                 tpAmb == TVozuTipoAmbiente::taHomologacao, DedoVAdConversao::LayOutBPeToServico(Layout),
                                 versao, URL);
  VersaoServico = TextoVersao(versao);
}

// Only Minas Gerais (31) and Goiás (52) publish the action with its
// operation's name.
void TBPeRecepcao::DefinirServicoEAction() {
  // The row is fetched by name instead of through Descricao(), because this one class serves two
  // rows: the ordinary ticket and the TM model, which has no class of its own.
  const TServicoBPe& linha =
      ServicoBPe(ConfiguracoesBPe().Geral().ModeloDF() == TModeloBPe::moBPe ? "TBPeRecepcao" : "TBPeRecepcaoTM");
  Servico = ObterUrlWsdl() + linha.Servico;
  const int32_t uf = ConfiguracoesBPe().WebServices().UFCodigo();
  SoapAction = uf == 31 || uf == 52 ? Servico + linha.Acao : Servico;
}

// Takes the signed ticket, reduces it to its root element, keeps that readable text in XMLEnviado
// and leaves the compressed, encoded form in DadosMsg as the body. More than one ticket is
// reported through GerarErro.
void TBPeRecepcao::DefinirDadosMsg() {
  const int n = Bilhetes.Count();
  if (n > 1)
    GerarErro("ERRO: Conjunto de BP-e transmitidos (máximo de 1 BP-e) excedido. Quantidade atual: " +
              std::to_string(n));
  if (n > 0) {
    const std::string raiz = ConfiguracoesBPe().Geral().ModeloDF() == TModeloBPe::moBPe ? "BPe" : "BPeTM";
    // The cut starts right after the root's name, so the root's attributes, its namespace among
    // them, come along with the content, while an XML declaration before the root is dropped. The
    // root tags are then put back around it.
    DadosMsg = "<" + raiz +
               vero::foundation::RetornarConteudoEntre(Bilhetes.Bilhete(0).XMLComAssinatura(), "<" + raiz,
                                                       "</" + raiz + ">") +
               "</" + raiz + ">";
  }
  // Must come before the compression: SalvarEnvio writes this copy, and DadosMsg is no longer
  // readable after the next line.
  XMLEnviado = DadosMsg;
  DadosMsg = vero::foundation::EncodeBase64(vero::foundation::GZipCompress(DadosMsg));
  // Measured after encoding, so the limit applies to what travels. A body of 614400 characters is
  // reported as 600 Kbytes.
  if (DadosMsg.size() > cMaximoCorpo)
    GerarErro("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: " +
              std::to_string(DadosMsg.size() / 1024) + " Kbytes");
}

// The readable ticket goes to the file, not the compressed body.
void TBPeRecepcao::SalvarEnvio() {
  // An empty request file name in the row switches off both files, whatever the two save settings
  // say.
  if (ArqEnv.empty()) return;
  // This call also sets ArqResp, so it matters for the answer's file name as well as for the
  // prefix.
  const std::string prefixo = GerarPrefixoArquivo();
  if (ConfiguracoesBPe().Geral().Salvar())
    BPe().DFe().GravarArquivo(prefixo + "-" + ArqEnv + ".xml", XMLEnviado, "", XmlEstaAssinado(XMLEnviado));
  if (ConfiguracoesBPe().WebServices().Salvar())
    BPe().DFe().GravarArquivo(prefixo + "-" + ArqEnv + "-soap.xml", EnvelopeSoap, "", XmlEstaAssinado(EnvelopeSoap));
}

// Reads the answer into RetornoRecepcao, publishes its fields, then, if both the answer and its
// protocol carry a processed code, writes the protocol into the ticket with the same key and saves
// the ticket's file. The public fields are filled before the refusal test so the caller can read
// the reason.
bool TBPeRecepcao::TratarResposta() {
  RetWS = Resultado();
  // Without an answer nothing says whether the ticket was authorised: a
  // zero status would read as a mere refusal.
  VerificarSemResposta();
  RetornoRecepcao = std::make_unique<TRetConsSitBPe>();
  TRetConsSitBPe& r = *RetornoRecepcao;
  r.XmlRetorno = vero::foundation::ParseText(RetWS);
  r.LerXml();
  versao = r.versao;
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cUF = r.cUF;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  Msg = xMotivo;
  const TProcDFe& prot = r.protBPe();
  // A protocol that names a key speaks for the ticket itself, so its status and reason replace
  // those of the answer. With 100 in the answer and 204 in the protocol, cStat ends as 204 and the
  // method returns false.
  if (!prot.chDFe.empty()) {
    cStat = prot.cStat;
    xMotivo = prot.xMotivo;
    Msg = xMotivo;
    Protocolo = prot.nProt;
  }
  // Tests r.cStat and not the member cStat, which may hold the protocol's code by now. Returning
  // here leaves the tickets as they were.
  if (!(CStatAceitoBPe(r.cStat) && CStatProcessadoBPe(prot.cStat))) return false;

  const std::string chave = Digitos(prot.chDFe);
  for (int i = 0; i < Bilhetes.Count(); ++i) {
    IBilheteBPeWS& bilhete = Bilhetes.Bilhete(i);
    if (bilhete.ChaveAcesso() != chave) continue;
    TBPe& doc = bilhete.BPe();
    // Stands before the assignments below, so a ticket whose digest differs from the one the
    // authority registered keeps its former protocol data. An answer without a digest skips the
    // check.
    if (ConfiguracoesBPe().Geral().ValidarDigest() && !prot.digVal.empty() &&
        prot.digVal != doc.signature.DigestValue)
      throw EVozuDFeException("DigestValue do documento " + bilhete.ChaveAcesso() + " não confere.");
    doc.procBPe.cStat = prot.cStat;
    doc.procBPe.tpAmb = r.tpAmb;
    doc.procBPe.verAplic = r.verAplic;
    doc.procBPe.chDFe = prot.chDFe;
    doc.procBPe.dhRecbto = prot.dhRecbto;
    doc.procBPe.nProt = prot.nProt;
    doc.procBPe.digVal = prot.digVal;
    doc.procBPe.xMotivo = prot.xMotivo;
    const bool tm = ConfiguracoesBPe().Geral().ModeloDF() == TModeloBPe::moBPeTM;
    TProcDFe proc(VersaoServico, NameSpaceTexto(), tm ? "bpeTMProc" : "bpeProc", tm ? "BPeTM" : "BPe");
    // The declaration has to go because the ticket becomes an inner element here, and XML allows a
    // declaration at the very start of a document and nowhere else.
    proc.XML_DFe = vero::foundation::RemoverDeclaracaoXML(bilhete.XMLComAssinatura());
    proc.XML_Prot = r.XMLprotBPe;
    std::string processado;
    proc.GerarXML(processado);
    bilhete.SetXMLBilhete(processado);
    // Autorizado() is asked after procBPe and the XML have been updated, so that it can see the
    // new protocol. A file already on disk is overwritten with the processed XML; if its name
    // differs from the complete one, as on a first save with an empty name, SalvarXML writes the
    // ticket too.
    if (ConfiguracoesBPe().Arquivos().Salvar() && bilhete.Autorizado()) {
      const std::string nome = bilhete.NomeArquivo();
      if (!nome.empty() && vero::rtl::FileExists(nome)) BPe().DFe().GravarArquivo(nome, bilhete.XMLBilhete());
      if (nome != bilhete.NomeArquivoCompleto()) bilhete.SalvarXML();
    }
    break;
  }
  // Also reached when no loaded ticket has the protocol's key: the authority's acceptance decides
  // the result, not the local update.
  return true;
}

// Besides giving the batch number as prefix, it replaces the row's answer file name with
// "pro-lot"; AplicarLinha, through Clear, puts the row's name back.
std::string TBPeRecepcao::GerarPrefixoArquivo() {
  ArqResp = "pro-lot";
  return vero::rtl::Trim(Lote);
}

std::string TBPeRecepcao::GerarMsgLog() {
  // Logs the answer's own status and reason, not the members cStat and xMotivo, which may have
  // been replaced by the protocol's.
  const TRetConsSitBPe& r = *RetornoRecepcao;
  return "Versão Layout: " + r.versao + " " + cQuebra + "Ambiente: " + VozuDFeConversao::TipoAmbienteToStr(r.tpAmb) +
         " " + cQuebra + "Versão Aplicativo: " + r.verAplic + " " + cQuebra +
         "Status Código: " + std::to_string(r.cStat) + " " + cQuebra + "Status Descrição: " + r.xMotivo + " " +
         cQuebra + "UF: " + vero::foundation::CodigoUFparaUF(r.cUF) + " ";
}

// ---- TConsSitBPe and TBPeConsulta ----

std::string TConsSitBPe::GerarXML() const {
  // Values are joined as they are, without escaping, so the key must be bare digits and the
  // version plain text. The elements follow the order tpAmb, xServ, chBPe.
  return std::string("<consSitBPe xmlns=\"") + cBPeNameSpace + "\" versao=\"" + Versao + "\"><tpAmb>" +
         VozuDFeConversao::TipoAmbienteToStr(tpAmb) + "</tpAmb><xServ>CONSULTAR</xServ><chBPe>" + chBPe +
         "</chBPe></consSitBPe>";
}

TBPeConsulta::TBPeConsulta(IComponenteBPeWS& AComponente, IBilhetesBPeWS& ABilhetes)
    : TBPeWebService(AComponente, "TBPeConsulta"), Bilhetes(ABilhetes) {
  Clear();
}

// The new value is validated before it is stored, so a rejected key leaves the former one in
// place, and the message quotes it as typed. A value equal to the stored key returns at once; on a
// new object that includes the empty string, which raises no error.
void TBPeConsulta::SetBPeChave(const std::string& AValor) {
  if (AValor == fBPeChave) return;
  const std::string chave = Digitos(AValor);
  if (!ValidarChaveAcesso(chave)) throw EVozuDFeException("Chave \"" + AValor + "\" inválida.");
  fBPeChave = chave;
}

// The key and ExtrairEventos are kept, so clearing after SetBPeChave does not lose the key that
// DefinirURL and DefinirDadosMsg depend on.
void TBPeConsulta::Clear() {
  TBPeWebService::Clear();
  AplicarLinha();
  verAplic.clear();
  xMotivo.clear();
  Protocolo.clear();
  versao.clear();
  XMLBPeDFe.clear();
  cStat = 0;
  dhRecbto = 0;
  if (Configuracoes() != nullptr) {
    tpAmb = ConfiguracoesBPe().WebServices().Ambiente();
    cUF = ConfiguracoesBPe().WebServices().UFCodigo();
  }
  // Has to exist before the call: TratarResposta writes through it and GerarMsgLog reads its
  // digest, neither of them testing for null.
  protBPe = std::make_unique<TProcDFe>("1.00", NameSpaceTexto(), "bpeProc", "BPe");
  procEventoBPe = std::make_unique<TRetEventoBPeCollection>();
}

// Unlike reception, the environment is taken from the first loaded ticket without being compared
// to the configured one, and the State comes from the key. SetBPeChave must therefore have run
// before.
void TBPeConsulta::DefinirURL() {
  auto& conf = ConfiguracoesBPe();
  VersaoServico.clear();
  URL.clear();
  TModeloBPe modelo = conf.Geral().ModeloDF();
  tpAmb = conf.WebServices().Ambiente();
  if (Bilhetes.Count() > 0) {
    const TIde& ide = Bilhetes.Bilhete(0).BPe().ide;
    modelo = ide.tpBPe == TTipoBPe::tbBPeTM ? TModeloBPe::moBPeTM : TModeloBPe::moBPe;
    tpAmb = ide.tpAmb;
  }
  // An access key begins with the issuing State's code, so a key starting with 31 is asked of
  // Minas Gerais even if the component is set up for another State.
  cUF = ExtrairUFChaveAcesso(fBPeChave);
  double versao = DedoVAdConversao::VersaoBPeToDbl(conf.Geral().VersaoDF());
  const std::string uf = UFDaForma(conf.Geral().FormaEmissao(), vero::foundation::CodigoUFparaUF(cUF));
  BPe().DFe().ObterParamsServico(DedoVAdConversao::ModeloBPeToNome(modelo), uf,
                                 tpAmb == TVozuTipoAmbiente::taHomologacao,
                                 DedoVAdConversao::LayOutBPeToServico(L::LayBPeConsulta), versao, URL);
  VersaoServico = TextoVersao(versao);
}

void TBPeConsulta::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + Descricao().Servico;
  SoapAction = Servico + Descricao().Acao;
}

// Uses tpAmb and VersaoServico as DefinirURL left them, so the address must be resolved before the
// message is built.
void TBPeConsulta::DefinirDadosMsg() {
  TConsSitBPe pedido;
  pedido.tpAmb = tpAmb;
  pedido.chBPe = fBPeChave;
  pedido.Versao = VersaoServico;
  DadosMsg = pedido.GerarXML();
}

// Sends the State of the key, as set by DefinirURL, so it agrees with the server being asked.
std::string TBPeConsulta::GerarUFSoap() { return "<cUF>" + std::to_string(cUF) + "</cUF>"; }

std::string TBPeConsulta::GerarPrefixoArquivo() { return vero::rtl::Trim(fBPeChave); }

// Works in three stages: check that the answer concerns the key asked for, copy it into the public
// fields, and, on a success code, update the matching ticket and write the files. A refusal stops
// after the second stage, so its status and reason are readable while the tickets stay unchanged.
bool TBPeConsulta::TratarResposta() {
  RetWS = Resultado();
  // An empty answer would read as status 0 and reach the caller as a
  // consultation that went through.
  VerificarSemResposta();
  TRetConsSitBPe r;
  r.XmlRetorno = vero::foundation::ParseText(RetWS);
  r.LerXml();
  // An answer about another key must not settle this one's situation.
  if (!fBPeChave.empty()) {
    // The key is compared in three places, the answer itself, its protocol and the events it
    // lists, before the result fields are assigned, so that data about another ticket does not mix
    // with this one's.
    const std::vector<std::string> pedida = {fBPeChave};
    ConferirChaveDaResposta(pedida, r.chBPe);
    ConferirChaveDaResposta(pedida, r.protBPe().chDFe);
    if (TRetEventoBPeCollection* processados = r.procEventoBPe())
      for (int i = 0; i < processados->Count(); ++i)
        ConferirChaveDaResposta(pedida, processados->Items(i)->RetEventoBPe.RetInfEvento.chBPe);
  }
  versao = r.versao;
  tpAmb = r.tpAmb;
  verAplic = r.verAplic;
  cStat = r.cStat;
  xMotivo = r.xMotivo;
  cUF = r.cUF;
  Msg = xMotivo;
  const TProcDFe& prot = r.protBPe();
  // r ends with this method, so what callers read later is copied out. Copying field by field
  // keeps the version and element names protBPe was built with.
  protBPe->tpAmb = prot.tpAmb;
  protBPe->verAplic = prot.verAplic;
  protBPe->chDFe = prot.chDFe;
  protBPe->dhRecbto = prot.dhRecbto;
  protBPe->nProt = prot.nProt;
  protBPe->digVal = prot.digVal;
  protBPe->cStat = prot.cStat;
  protBPe->xMotivo = prot.xMotivo;

  if (TRetEventoBPeCollection* eventos = r.procEventoBPe(); eventos != nullptr && eventos->Count() > 0) {
    // Emptied first so that a repeated consultation does not add its events to those of the
    // previous one.
    procEventoBPe->Clear();
    for (int i = 0; i < eventos->Count(); ++i) {
      const TRetInfEvento& o = eventos->Items(i)->RetEventoBPe.RetInfEvento;
      TRetInfEvento& n = procEventoBPe->New()->RetEventoBPe.RetInfEvento;
      n.Id = o.Id;
      n.tpAmb = o.tpAmb;
      n.verAplic = o.verAplic;
      n.cOrgao = o.cOrgao;
      n.cStat = o.cStat;
      n.xMotivo = o.xMotivo;
      n.XML = o.XML;
      n.chBPe = o.chBPe;
      n.tpEvento = o.tpEvento;
      n.nSeqEvento = o.nSeqEvento;
    }
  }
  // With a protocol number present, Msg takes the protocol's reason while xMotivo keeps the
  // answer's, so the two may differ.
  if (!prot.nProt.empty()) {
    Protocolo = prot.nProt;
    dhRecbto = prot.dhRecbto;
    Msg = prot.xMotivo;
  }
  const bool resultado = SucessoBPe(Descricao(), cStat);
  if (!resultado) return false;

  auto& arquivos = ConfiguracoesBPe().Arquivos();
  const bool temEventos = RetWS.find("<procEventoBPe") != std::string::npos;
  // With no ticket loaded there is nothing to update, and the one remaining task is to store the
  // events, if extraction and event saving are both on.
  if (Bilhetes.Count() == 0) {
    if (ExtrairEventos && arquivos.SalvarEvento() && temEventos) SalvarEventos(TextoEventos(RetWS));
    return true;
  }
  for (int i = 0; i < Bilhetes.Count(); ++i) {
    IBilheteBPeWS& bilhete = Bilhetes.Bilhete(i);
    if (bilhete.ChaveAcesso() != fBPeChave) continue;
    TBPe& doc = bilhete.BPe();
    // The protocol replaces the ticket's data if the answer brings one and the ticket is not
    // cancelled. With cStat 100 and a protocol, the whole group and the XML are rewritten; with
    // 101 just procBPe.cStat changes and the authorised XML stays.
    const bool atualizar = !r.XMLprotBPe.empty() && !CStatCanceladoBPe(cStat);
    // Compared without regard to case, and skipped when either side is empty, as for a ticket that
    // has no digest loaded.
    if (ConfiguracoesBPe().Geral().ValidarDigest() && !prot.digVal.empty() && !doc.signature.DigestValue.empty() &&
        vero::rtl::UpperCase(prot.digVal) != vero::rtl::UpperCase(doc.signature.DigestValue))
      throw EVozuDFeException("DigestValue do documento " + bilhete.ChaveAcesso() + " não confere.");
    doc.procBPe.cStat = cStat;
    if (atualizar) {
      doc.procBPe.tpAmb = tpAmb;
      doc.procBPe.verAplic = verAplic;
      doc.procBPe.chDFe = r.chBPe;
      doc.procBPe.xMotivo = xMotivo;
      doc.procBPe.dhRecbto = dhRecbto;
      doc.procBPe.nProt = Protocolo;
      doc.procBPe.digVal = prot.digVal;
      TProcDFe proc(VersaoServico, NameSpaceTexto(), "bpeProc", "BPe");
      proc.XML_DFe = vero::foundation::RemoverDeclaracaoXML(bilhete.XMLBilhete());
      proc.XML_Prot = vero::foundation::NativeStringToUTF8(r.XMLprotBPe);
      std::string processado;
      proc.GerarXML(processado);
      bilhete.SetXMLBilhete(processado);
    }
    // Stays empty when the answer has no events, which is what the save below tests. Otherwise it
    // joins the ticket and its events in one document, taking the inside of bpeProc so that this
    // wrapper is not repeated within procBPe. For a cancelled ticket it is built but not written
    // to a file here.
    XMLBPeDFe.clear();
    if (temEventos)
      XMLBPeDFe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><BPeDFe><procBPe versao=\"" + versao + "\">" +
                  vero::foundation::SeparaDados(bilhete.XMLBilhete(), "bpeProc") + "</procBPe><procEventoBPe versao=\"" +
                  versao + "\">" + TextoEventos(RetWS) + "</procEventoBPe></BPeDFe>";
    if (arquivos.Salvar() && atualizar) {
      // The folder follows the ticket's issue date or today's, as configured; with the second
      // choice, consulting an old ticket files it under the current date.
      const vero::rtl::TDateTime data = arquivos.EmissaoPathBPe() ? doc.ide.dhEmi : vero::rtl::Now();
      const std::string pasta =
          vero::rtl::IncludeTrailingPathDelimiter(arquivos.GetPathBPe(data, doc.emit.CNPJ, ""));
      if (!XMLBPeDFe.empty()) BPe().DFe().GravarArquivo(fBPeChave + "-BPeDFe.xml", XMLBPeDFe, pasta);
      const std::string nome = bilhete.NomeArquivo();
      if (!nome.empty() && vero::rtl::FileExists(nome)) BPe().DFe().GravarArquivo(nome, bilhete.XMLBilhete());
      if (nome != bilhete.NomeArquivoCompleto()) bilhete.SalvarXML();
      // Needs no test for events or for the save setting: empty text ends the loop in
      // SalvarEventos at once, and the setting is checked there before each write.
      if (ExtrairEventos) SalvarEventos(TextoEventos(RetWS));
    }
    break;
  }
  return true;
}

// The text is taken by value because the loop consumes it, cutting one event off the front on each
// pass until nothing complete is left.
void TBPeConsulta::SalvarEventos(std::string AEventos) {
  auto& arquivos = ConfiguracoesBPe().Arquivos();
  constexpr std::string_view cFecha = "</procEventoBPe>";
  while (!AEventos.empty()) {
    const size_t ini = AEventos.find("<procEventoBPe");
    const size_t fim = AEventos.find(cFecha);
    // An opening without a closing, or the reverse, ends the loop, so a truncated event is not
    // written.
    if (ini == std::string::npos || fim == std::string::npos || fim < ini) break;
    // The closing tag has 16 characters. With ini at 0 and fim at 100, the piece is the first 116
    // characters and the remaining text starts at position 116, so the loop advances on each pass.
    const std::string peca = AEventos.substr(ini, fim + cFecha.size() - ini);
    AEventos = AEventos.substr(fim + cFecha.size());
    const std::string xml = "<procEventoBPe versao=\"" + versao + "\" xmlns=\"" + cBPeNameSpace + "\">" +
                            vero::foundation::SeparaDados(peca, "procEventoBPe") + "</procEventoBPe>";
    // The offset 6 skips the attribute name, the equals sign, the opening quote and two further
    // characters; the next 52 name the file. Without an Id the current time is used instead.
    const size_t id = xml.find("Id=");
    const std::string nome = id == std::string::npos ? vero::rtl::FormatDateTime("yyyymmddhhnnss", vero::rtl::Now())
                                                     : xml.substr(id + 6, 52);
    bool ok = false;
    const auto tipo = DedoVAdConversao::StrToTpEventoBPe(ok, vero::foundation::SeparaDados(peca, "tpEvento"));
    // Just the date part of the event's time is read, as it serves to choose the folder and not to
    // record the moment.
    const vero::rtl::TDateTime data =
        vero::foundation::TextoParaDataFormato(vero::foundation::SeparaDados(peca, "dhEvento"), "YYYY-MM-DD");
    // An event's author may be a person rather than a company, so the CPF stands in when no CNPJ
    // is found.
    std::string autor = vero::foundation::SeparaDados(peca, "CNPJ");
    if (autor.empty()) autor = vero::foundation::SeparaDados(peca, "CPF");
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(arquivos.GetPathEvento(tipo, autor, "", data));
    if (arquivos.SalvarEvento()) BPe().DFe().GravarArquivo(nome + "-procEventoBPe.xml", xml, pasta);
  }
}

std::string TBPeConsulta::GerarMsgLog() {
  return Linha("Versão Layout", versao) + Linha("Identificador", fBPeChave) +
         Linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(tpAmb)) + Linha("Versão Aplicativo", verAplic) +
         Linha("Status Código", std::to_string(cStat)) + Linha("Status Descrição", xMotivo) +
         Linha("UF", vero::foundation::CodigoUFparaUF(cUF)) + Linha("Chave Acesso", fBPeChave) +
         Linha("Recebimento", DataHoraLog(dhRecbto)) + Linha("Protocolo", Protocolo) +
         Linha("Digest Value", protBPe->digVal);
}

// ---- TBPeEnvEvento ----

TBPeEnvEvento::TBPeEnvEvento(IComponenteBPeWS& AComponente, TEventoBPe& AEvento)
    : TBPeWebService(AComponente, "TBPeEnvEvento"), EventoBPe(AEvento) {
  Clear();
}

// fAtual is deliberately out of this: it belongs to Executar, and zeroing it while the loop runs
// would point back to the first event. idLote is kept too.
void TBPeEnvEvento::Clear() {
  TBPeWebService::Clear();
  AplicarLinha();
  cStat = 0;
  xMotivo.clear();
  CNPJ.clear();
  if (Configuracoes() != nullptr) tpAmb = ConfiguracoesBPe().WebServices().Ambiente();
  EventoRetorno = std::make_unique<TRetEventoBPe>();
}

// The steps of an exchange reach the event through here, so they work on the same one. The result
// refers to the caller's own request, and changes to it are seen there.
TInfEventoCollectionItem& TBPeEnvEvento::Atual() {
  if (EventoBPe.Evento.Count() == 0) throw EVozuDFeException("Nenhum evento informado");
  return *EventoBPe.Evento.Items(fAtual);
}

bool TBPeEnvEvento::Executar() {
  // Puts the index back to 0 however Executar is left, by success, refusal or exception, so that
  // later calls such as GerarPathEvento start from the first event again.
  struct Volta {
    int& atual;
    ~Volta() { atual = 0; }
  } volta{fAtual};
  const int n = EventoBPe.Evento.Count();
  // The loop sends all but the last event, and the return below sends that one and gives its
  // result. With three events the loop runs for 0 and 1, then 2 goes last; with one event the loop
  // is skipped. With none, the base still runs once, and Atual() raises the error when asked for
  // the event.
  for (fAtual = 0; fAtual + 1 < n; ++fAtual)
    if (!TBPeWebService::Executar()) return false;
  return TBPeWebService::Executar();
}

// An empty request gives the folder for an unmapped type instead of the exception Atual() would
// throw.
std::string TBPeEnvEvento::GerarPathEvento(const std::string& ACNPJ, const std::string& AIE) {
  const TVozuTipoEvento tipo =
      EventoBPe.Evento.Count() > 0 ? Atual().InfEvento.tpEvento : TVozuTipoEvento::teNaoMapeado;
  return ConfiguracoesBPe().Arquivos().GetPathEvento(tipo, ACNPJ, AIE);
}

void TBPeEnvEvento::DefinirURL() {
  auto& conf = ConfiguracoesBPe();
  // Set afresh for each event, since a previous one may have switched it to the LayBPeEventoAN
  // layout below.
  Layout = L::LayBPeEvento;
  double versao = DedoVAdConversao::VersaoBPeToDbl(conf.Geral().VersaoDF());
  const TInfEvento& ev = Atual().InfEvento;
  CNPJ = ev.CNPJ;
  tpAmb = ev.tpAmb;
  // The server follows the State in the ticket's key, not the configured one; the environment
  // likewise comes from the event.
  std::string uf = UFDaForma(conf.Geral().FormaEmissao(), vknConversao::CUFtoUF(ExtrairUFChaveAcesso(ev.chBPe)));
  if (EsquemaEvento(ev.tpEvento) == nullptr) {
    Layout = L::LayBPeEventoAN;
    uf = "AN";
  }
  URL.clear();
  BPe().DFe().ObterParamsServico(BPe().DFe().ObterNomeModeloDFe(), uf, tpAmb == TVozuTipoAmbiente::taHomologacao,
                                 DedoVAdConversao::LayOutBPeToServico(Layout), versao, URL);
  VersaoServico = TextoVersao(versao);
}

void TBPeEnvEvento::DefinirServicoEAction() {
  Servico = ObterUrlWsdl() + Descricao().Servico;
  SoapAction = Servico + Descricao().Acao;
}

// Builds a request holding just the current event, signs it, and validates the signed message and
// then the event's own group. The copy keeps the caller's event untouched except for the Id
// written back at the end. DefinirURL must have set tpAmb, Layout and VersaoServico first.
void TBPeEnvEvento::DefinirDadosMsg() {
  TEventoBPe pedido;
  pedido.idLote = idLote;
  const TInfEvento& o = Atual().InfEvento;
  TInfEvento& n = pedido.Evento.New()->InfEvento;
  n.tpAmb = tpAmb;
  n.CNPJ = o.CNPJ;
  n.cOrgao = o.GetcOrgao();
  n.chBPe = o.chBPe;
  n.dhEvento = o.dhEvento;
  n.tpEvento = o.tpEvento;
  n.nSeqEvento = o.nSeqEvento;
  n.detEvento = o.detEvento;
  // Cleared on the copy; the caller's event keeps its description.
  n.detEvento.descEvento.clear();
  const TEventoEsquema* esquema = EsquemaEvento(o.tpEvento);

  pedido.Versao = VersaoServico;
  ConfigurarGerador(pedido.GetOpcoes());
  pedido.GerarXml();
  std::string texto = vero::foundation::NativeStringToUTF8(pedido.Xml);
  const size_t fim = texto.find("</eventoBPe>");
  // The 12 is the length of the closing tag, so if it is found at 900 the first 912 characters are
  // kept and whatever follows the event is dropped before signing.
  if (fim != std::string::npos) texto = texto.substr(0, fim + 12);
  // The signed text is expected in DadosMsg, which the steps below read; texto itself is not used
  // again.
  AssinarXML(texto, "eventoBPe", "infEvento", "Falha ao assinar o Envio de Evento ");

  std::string detalhe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  if (esquema != nullptr) {
    const std::string det = vero::foundation::SeparaDados(DadosMsg, "detEvento");
    const std::string grupo = esquema->grupo;
    // The group is lifted out as a document of its own, so it needs the declaration and a
    // namespace that its parents would otherwise supply; without them it could not be checked
    // against its separate schema.
    detalhe += "<" + grupo + " xmlns=\"" + cBPeNameSpace + "\">" +
               vero::rtl::Trim(TextoEntre(det, "<" + grupo + ">", "</" + grupo + ">")) + "</" + grupo + ">";
  }
  const double v = std::strtod(VersaoServico.c_str(), nullptr);
  std::string erro;
  Msg.clear();
  bool valido = BPe().DFe().SSL().Validar(DadosMsg, BPe().NomeArquivoSchemaLayout(Layout, v), erro);
  // The second check runs if the first passed and the type has a schema row, so erro describes the
  // first failure found.
  if (valido && esquema != nullptr) {
    erro.clear();
    valido = BPe().DFe().SSL().Validar(detalhe, BPe().NomeArquivoSchemaVersao(esquema->schema, v), erro);
  }
  if (!valido) {
    Msg = erro;
    throw EVozuDFeException(CreateTexto, "Falha na validação dos dados do Evento: " + erro);
  }
  // Id is produced while the copy's XML is generated. TratarResposta takes the processed file's
  // name from it, so it has to be brought back to the caller's event.
  Atual().InfEvento.Id = pedido.Evento.Items(0)->InfEvento.Id;
}

// Fills the current event's return group and, for registered codes, assembles the event and its
// answer into one processed document. A false result makes Executar stop before the next event.
bool TBPeEnvEvento::TratarResposta() {
  EventoBPe.idLote = idLote;
  RetWS = Resultado();
  // Without an answer the refusal would carry neither status nor reason.
  VerificarSemResposta();
  EventoRetorno = std::make_unique<TRetEventoBPe>();
  EventoRetorno->XmlRetorno = vero::foundation::ParseText(RetWS);
  EventoRetorno->LerXml();
  ConferirChaveDaResposta({Atual().InfEvento.chBPe}, EventoRetorno->RetInfEvento.chBPe);
  cStat = EventoRetorno->cStat;
  xMotivo = EventoRetorno->xMotivo;
  Msg = xMotivo;
  tpAmb = EventoRetorno->tpAmb;
  if (!SucessoBPe(Descricao(), cStat)) return false;

  TInfEventoCollectionItem& evento = Atual();
  TRetInfEvento& item = EventoRetorno->RetInfEvento;
  // The return group is filled if both keys are textually identical; otherwise the exchange still
  // counts as done and the group stays as it was.
  if (evento.InfEvento.chBPe != item.chBPe) return true;
  // The whole answer record, so what answers the event names it (type,
  // key, issuing body, sequence); the file name stays unless saved anew.
  TRetInfEvento& ret = evento.RetInfEvento;
  const std::string nomeAnterior = ret.NomeArquivo;
  ret = item;
  ret.NomeArquivo = nomeAnterior;
  std::string proc;
  // With a success code outside these three, proc stays empty and both XML fields below are
  // blanked, so text from an earlier attempt does not remain.
  if (item.cStat == 135 || item.cStat == 136 || item.cStat == 155) {
    const std::string v = BPe().ObterVersaoLayout(L::LayBPeEvento);
    // The event and its signature are cut from the message that was sent, not generated again: the
    // signature covers that content, and a regenerated text could cease to match it.
    proc = "<procEventoBPe versao=\"" + v + "\" xmlns=\"" + cBPeNameSpace + "\"><eventoBPe versao=\"" + v + "\">" +
           vero::foundation::SeparaDados(DadosMsg, "infEvento", true) + "<Signature xmlns=\"" + cNameSpaceDSig +
           "\">" + vero::foundation::SeparaDados(DadosMsg, "Signature") + "</Signature></eventoBPe>" +
           "<retEventoBPe versao=\"" + v + "\">" + vero::foundation::SeparaDados(RetWS, "infEvento", true) +
           "</retEventoBPe></procEventoBPe>";
    if (ConfiguracoesBPe().Arquivos().SalvarEvento()) {
      const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(GerarPathEvento(evento.InfEvento.CNPJ, ""));
      const std::string nome = Digitos(evento.InfEvento.Id) + "-procEventoBPe.xml";
      // Saved before ParseText changes proc, so the file holds the text as assembled while the XML
      // fields hold the parsed form.
      BPe().DFe().GravarArquivo(nome, proc, pasta);
      item.NomeArquivo = pasta + nome;
      // ret was copied from item earlier, so the name must be set on both for the request and the
      // returned record to agree.
      ret.NomeArquivo = item.NomeArquivo;
    }
    proc = vero::foundation::ParseText(proc);
  }
  item.XML = proc;
  ret.XML = proc;
  return true;
}

std::string TBPeEnvEvento::GerarPrefixoArquivo() { return std::to_string(idLote); }

std::string TBPeEnvEvento::GerarMsgLog() {
  // Clear guarantees a record here, so the log can be written without an answer and shows its
  // default values.
  const TRetEventoBPe& r = *EventoRetorno;
  return Linha("Versão Layout", r.versao) + Linha("Ambiente", VozuDFeConversao::TipoAmbienteToStr(r.tpAmb)) +
         Linha("Versão Aplicativo", r.verAplic) + Linha("Status Código", std::to_string(r.cStat)) +
         Linha("Status Descrição", r.xMotivo) + Linha("Recebimento", DataHoraLog(r.RetInfEvento.dhRegEvento));
}

// ---- TBPeEnvioWebService ----

TBPeEnvioWebService::TBPeEnvioWebService(IComponenteBPeWS& AComponente)
    : TBPeWebService(AComponente, "TBPeEnvioWebService") {
  Clear();
  Status = Descricao().Status;
}

// The base's Clear zeroes the status; the call shows its own while it runs.
void TBPeEnvioWebService::Clear() {
  TBPeWebService::Clear();
  Status = Descricao().Status;
  // The data version must be given again after a Clear, while XMLEnvio and URLEnvio are not reset
  // here.
  VersaoDados.clear();
}

void TBPeEnvioWebService::InicializarServico() { TBPeWebService::InicializarServico(); }

// The caller supplies the address, so the services look-up made by the other calls has no part
// here.
void TBPeEnvioWebService::DefinirURL() { URL = URLEnvio; }
// The reverse of the other calls, which derive the action from the service: here the caller sets
// SoapAction and the service is taken from it, which is also the name GerarMsgErro shows.
void TBPeEnvioWebService::DefinirServicoEAction() { Servico = SoapAction; }
void TBPeEnvioWebService::DefinirDadosMsg() { DadosMsg = XMLEnvio; }

// No status is examined, so reaching this point counts as success; judging the content of RetWS is
// left to the caller.
bool TBPeEnvioWebService::TratarResposta() {
  RetWS = Resultado();
  return true;
}

std::string TBPeEnvioWebService::GerarVersaoDadosSoap() { return "<versaoDados>" + VersaoDados + "</versaoDados>"; }

// The exception's text is left out; the message names the service and asks for another attempt,
// whatever went wrong.
std::string TBPeEnvioWebService::GerarMsgErro(const std::exception&) {
  return "WebService: " + Servico + cQuebra + "- Inativo ou Inoperante tente novamente.";
}

// ---- TWebServices ----

TWebServices::TWebServices(IComponenteBPeWS& AComponente, IBilhetesBPeWS& ABilhetes, TEventoBPe& AEvento)
    : Owner(AComponente),
      StatusServico(std::make_unique<TBPeStatusServico>(AComponente)),
      Enviar(std::make_unique<TBPeRecepcao>(AComponente, ABilhetes)),
      Consulta(std::make_unique<TBPeConsulta>(AComponente, ABilhetes)),
      EnvEvento(std::make_unique<TBPeEnvEvento>(AComponente, AEvento)),
      EnvioWebService(std::make_unique<TBPeEnvioWebService>(AComponente)) {}

// Freed in the order they were made.
TWebServices::~TWebServices() {
  // The order has to be spelled out because members are otherwise destroyed in reverse order of
  // declaration.
  StatusServico.reset();
  Enviar.reset();
  Consulta.reset();
  EnvEvento.reset();
  EnvioWebService.reset();
}

bool TWebServices::ConsultarSituacao(const std::string& AChave) {
  // An invalid key throws here, before any exchange, and fMsg then keeps the message of the
  // previous call.
  Consulta->SetBPeChave(AChave);
  const bool ok = Consulta->Executar();
  fMsg = Consulta->Msg;
  return ok;
}

bool TWebServices::EnviarLoteEventos(int64_t AidLote) {
  EnvEvento->idLote = AidLote;
  const bool ok = EnvEvento->Executar();
  // Copied on refusal too. When several events are sent this is the message of the last one
  // exchanged, so after a refusal it gives the refused event's reason.
  fMsg = EnvEvento->Msg;
  return ok;
}

}  // namespace vero::documents::bpe
