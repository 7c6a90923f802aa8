/*
 * Takes bus tickets from model to finished document: builds the XML, signs it, checks it against
 * schema and business rules, then saves, mails or prints it. The writer turns the ticket model
 * into fXMLOriginal, and signing fills fXMLAssinado and copies the signature back into the model.
 * Settings, the SSL layer, the converters and the print component come from the owning TDedoVAd,
 * so tickets of one list share them. Signing generates the XML itself, while schema validation
 * takes the text that is already there. The list splits incoming text into tickets and passes
 * batch calls on to them.
 */
#include "documents/bpe/BilhetesBPe.h"

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string_view>
#include <utility>

#include "documents/bpe/BPeXmlWriter.h"
#include "documents/bpe/VozuBPe.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::bpe {

namespace {

constexpr const char* cQuebra = "\r\n";
namespace bc = DedoVAdConversao;

// Codes a numeric code may not take, compared as numbers.
constexpr int kCodigosProibidos[] = {0,        11111111, 22222222, 33333333, 44444444, 55555555, 66666666,
                                     77777777, 88888888, 99999999, 12345678, 23456789, 34567890, 45678901,
                                     56789012, 67890123, 78901234, 89012345, 90123456, 1234567};

// An int drops leading zeros, so 00000000 is caught by the entry 0 and 01234567 by the entry
// 1234567.
bool CodigoProibido(int AcBP) {
  for (int c : kCodigosProibidos)
    if (c == AcBP) return true;
  return false;
}

// Gives 2 for taHomologacao and 1 for any other value, the form in which CarregarIni hands the
// environment to LerIni.
int CodigoAmbiente(TVozuTipoAmbiente AAmbiente) { return AAmbiente == TVozuTipoAmbiente::taHomologacao ? 2 : 1; }

}  // namespace

// ---- TBilhete ----

TBilhete::TBilhete(TDedoVAd& AOwner) : fOwner(AOwner) {
  // The ticket comes first because the writer keeps a plain pointer to it.
  fBPe = std::make_unique<TBPe>();
  fWriter = std::make_unique<TBPeXmlWriter>(*fBPe);

  TConfiguracoesBPe& conf = Conf();
  TBPe& b = *fBPe;
  b.ide.tpBPe = TTipoBPe::tbNormal;
  b.ide.verProc = "DedoVAd";
  b.ide.mod = std::atoi(bc::ModeloBPeToStr(conf.Geral().ModeloDF()).c_str());
  b.infBPe.versao = bc::VersaoBPeToDbl(conf.Geral().VersaoDF());
  b.ide.tpAmb = conf.WebServices().Ambiente();
  // The ticket knows two emission types: every configured form but the
  // normal one is an offline emission.
  b.ide.tpEmis = conf.Geral().FormaEmissao() == TVozuTipoEmissao::teNormal ? TTipoEmissao::teNormal
                                                                            : TTipoEmissao::teOffLine;
}

// The writer goes before the ticket it points to, so it never holds a dangling pointer.
TBilhete::~TBilhete() {
  fWriter.reset();
  fBPe.reset();
}

// Signs on the first request only. That call has all the effects of Assinar, including a possible
// file on disk.
std::string TBilhete::XMLComAssinatura() {
  if (fXMLAssinado.empty()) Assinar();
  return fXMLAssinado;
}

TConfiguracoesBPe& TBilhete::Conf() const { return fOwner.Configuracoes(); }

std::string TBilhete::ChaveAcesso() const { return ExtrairChaveAcesso(fBPe->infBPe.Id); }
bool TBilhete::Aceito() const { return TDedoVAd::CStatAceito(fBPe->procBPe.cStat); }
bool TBilhete::Autorizado() const { return TDedoVAd::CStatProcessado(fBPe->procBPe.cStat); }

// Rebuilds the XML from the model and replaces fXMLOriginal, so text loaded earlier is lost. The
// settings are applied again on each run, which lets a configuration change take effect without a
// new ticket.
std::string TBilhete::GerarXML() {
  // Copied before the run because the writer rewrites infBPe.Id.
  const std::string idAnterior = fBPe->infBPe.Id;
  TConfiguracoesBPe& conf = Conf();
  ConfigurarGerador(*fWriter, conf);
  fWriter->ModeloDF = conf.Geral().ModeloDF();

  fWriter->GerarXml();
  SetXMLOriginal(fWriter->Document().SaveToXml());

  // The default file name is built from the key, so a new key makes the remembered name stale. The
  // folder is kept and only the name is worked out again. A ticket without a remembered name stays
  // without one.
  if (!fNomeArq.empty() && fBPe->infBPe.Id != idAnterior)
    fNomeArq = NomeArquivoCompleto("", vero::rtl::ExtractFilePath(fNomeArq));
  fAlertas = fWriter->ListaDeAlertas().Text();
  return fXMLOriginal;
}

// Works in two passes for a normal ticket: generate and sign, then generate again with the
// signature and the QR code supplement taken from the model. A TM ticket is finished after the
// first pass.
void TBilhete::Assinar() {
  TVozuDFe& dfe = fOwner;
  // The certificate's CNPJ is compared with the issuer's only when no AntesDeAssinar handler is
  // set.
  if (!dfe.SSL().AntesDeAssinar) dfe.SSL().ValidarCNPJCertificado(fBPe->emit.CNPJ);
  GerarXML();
  // The configured model decides which element is signed, so it has to agree with the ticket's own
  // type. CarregarIni sets it for that reason.
  const bool tm = Conf().Geral().ModeloDF() != TModeloBPe::moBPe;
  const std::string assinado =
      dfe.SSL().Assinar(vero::foundation::ConverteXMLtoUTF8(fXMLOriginal), tm ? "BPeTM" : "BPe", "infBPe");
  fXMLAssinado = assinado;
  fXMLOriginal = assinado;
  // Without these parts in the model, the second generation would have no signature to write.
  LerPartesAssinatura(assinado, fBPe->signature);

  // The supplement is filled after signing, when the key and the signature are already in the
  // ticket. Nothing inside infBPe may change between the two passes, because the signature's
  // digest was computed over it.
  if (!tm) {
    fBPe->infBPeSupl.qrCodBPe = fOwner.ObterURLQRCode(*fBPe);
    fBPe->infBPeSupl.urlConsulta = fOwner.ObterURLConsulta(fBPe->ide.cUF, fBPe->ide.tpAmb);
    // The signature comes back from the model, over an unchanged infBPe,
    // with the supplement beside it.
    GerarXML();
    fXMLAssinado = fXMLOriginal;
  }

  TArquivosConfBPe& arquivos = Conf().Arquivos();
  // Nothing is written here when only processed tickets are to be saved. A name computed at this
  // point is not stored in fNomeArq.
  if (arquivos.Salvar() && !arquivos.SalvarApenasBPeProcessadas())
    dfe.GravarArquivo(fNomeArq.empty() ? NomeArquivoCompleto() : fNomeArq, fXMLAssinado);
}

// Prefers the signed text and never generates any. Failure is reported by exception, success by a
// plain return.
void TBilhete::Validar() {
  const std::string xml = fXMLAssinado.empty() ? fXMLOriginal : fXMLAssinado;
  // The kind is read from the text and not from the configuration, since it selects both the
  // element and the schema.
  const bool tm = xml.find("BPeTM") != std::string::npos;
  const std::string tag = tm ? "BPeTM" : "BPe";
  const std::string documento = IncluirNamespaceTag(xml, tag, cBPeNameSpace);
  std::string erro;
  bool ok = false;
  if (documento.empty()) {
    erro = tag + " não encontrada no XML";
  } else {
    ok = fOwner.SSL().Validar(
        documento,
        fOwner.NomeArquivoSchemaLayout(tm ? TLayOutBPe::LayBPeRecepcaoTM : TLayOutBPe::LayBPeRecepcao,
                                       fBPe->infBPe.versao),
        erro);
  }
  if (ok) return;
  fErroValidacao = "Falha na validação dos dados do Bilhete: " +
                   std::to_string(fBPe->ide.nBP) + cQuebra + fAlertas;
  // Both texts are kept for the caller. The setting only chooses whether the exception also
  // carries the schema error.
  fErroValidacaoCompleto = fErroValidacao + cQuebra + erro;
  throw EDedoVAdException(CreateTexto, Conf().Geral().ExibirErroSchema() ? fErroValidacaoCompleto : fErroValidacao);
}

// Reads the model, not the XML, and gathers every failure instead of stopping at the first. With
// nBP 123, a cBP of 123 gives 897, and so does a cBP of 11111111.
bool TBilhete::ValidarRegrasNegocios() {
  std::string erros;
  auto falha = [&](const char* AMensagem) { erros += std::string(AMensagem) + cQuebra; };
  const TBPe& b = *fBPe;
  if (b.infBPe.versao < 1.00) falha("701-Rejeição: Versão inválida");
  if (b.ide.cBP == b.ide.nBP || CodigoProibido(b.ide.cBP))
    falha("897-Rejeição: Código numérico em formato inválido ");
  for (int i = 0; i < b.autXML.Count(); ++i) {
    const std::string& doc = b.autXML.Items(i)->CNPJCPF;
    const std::string reduzido = vero::rtl::Trim(vero::foundation::OnlyCPFCNPJAlphaNum(doc));
    // The length after clean-up picks the check: 11 characters go to the CPF test, 14 to the CNPJ
    // test. An empty document has length 0 and is tested as a CPF.
    if (reduzido.size() <= 11 && !CPFValido(doc)) falha("325-Rejeição: CPF autorizado para download inválido");
    if (reduzido.size() > 11 && !CNPJValido(doc)) falha("323-Rejeição: CNPJ autorizado para download inválido");
  }
  const bool ok = erros.empty();
  if (!ok)
    erros = "Erro(s) nas Regras de negócios do Bilhete: " + std::to_string(b.ide.nBP) + cQuebra + erros;
  // Also assigned on success, which clears the messages of an earlier run.
  fErrosRegrasNegocios = erros;
  return ok;
}

bool TBilhete::LerXML(const std::string& AXML) {
  SetXMLOriginal(AXML);
  fOwner.Conversores().LerXml(*fBPe, fXMLOriginal);
  return true;
}

bool TBilhete::CarregarIni(const std::string& AIniString) {
  TConfiguracoesBPe& conf = Conf();
  fOwner.Conversores().LerIni(*fBPe, AIniString, conf.Geral().VersaoDF(),
                              CodigoAmbiente(conf.WebServices().Ambiente()), conf.Geral().FormaEmissaoCodigo());
  // Must come before GerarXML, which copies this model into the writer. Signing and the default
  // folder depend on it too.
  conf.Geral().SetModeloDF(fBPe->ide.tpBPe == TTipoBPe::tbBPeTM ? TModeloBPe::moBPeTM : TModeloBPe::moBPe);
  GerarXML();
  return true;
}

std::string TBilhete::GerarIni() const { return fOwner.Conversores().GravarIni(*fBPe); }

// The name needs a key, so the ticket must have been generated or loaded first; otherwise this
// throws.
std::string TBilhete::NomeArquivoPadrao() const {
  const std::string chave = ChaveAcesso();
  if (chave.empty()) throw EDedoVAdException("ID Inválido. Impossível Salvar XML");
  return chave + "-bpe.xml";
}

// The date passed for the folder is the emission date or the current one, depending on the
// setting.
std::string TBilhete::PastaArquivoPadrao() const {
  TConfiguracoesBPe& conf = Conf();
  const vero::rtl::TDateTime data = conf.Arquivos().EmissaoPathBPe() ? fBPe->ide.dhEmi : vero::rtl::Now();
  return vero::rtl::IncludeTrailingPathDelimiter(conf.Arquivos().GetPathBPe(
      data, fBPe->emit.CNPJ, fBPe->emit.IE, conf.Geral().ModeloDF() == TModeloBPe::moBPeTM));
}

// The defaults are passed as callbacks, so NomeArquivoPadrao can throw for a missing key only if
// the helper really asks for a name.
std::string TBilhete::NomeArquivoCompleto(std::string NomeArquivo, std::string PathArquivo) const {
  return vero::documents::NomeArquivoCompleto(
      std::move(NomeArquivo), std::move(PathArquivo), [this] { return NomeArquivoPadrao(); },
      [this] { return PastaArquivoPadrao(); });
}

// Existing XML is saved as it stands; only an empty one is generated. The resolved name is
// remembered and reused by a later Assinar.
bool TBilhete::SalvarXML(const std::string& NomeArquivo, const std::string& PathArquivo) {
  if (fXMLOriginal.empty()) GerarXML();
  fNomeArq = NomeArquivoCompleto(NomeArquivo, PathArquivo);
  return fOwner.GravarArquivo(fNomeArq, fXMLOriginal, "", true);
}

bool TBilhete::GravarStream(std::ostream& AStream) {
  if (fXMLOriginal.empty()) GerarXML();
  GravarTextoNoStream(AStream, fXMLOriginal);
  return true;
}

void TBilhete::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                           const vero::rtl::TStringList* sMensagem, bool EnviaPDF, const vero::rtl::TStringList* sCC,
                           const vero::rtl::TStringList* Anexos, const vero::rtl::TStringList* sReplyTo,
                           bool ManterPDFSalvo, const vero::rtl::TStringList* sBCC) {
  if (fOwner.MAIL() == nullptr) throw EDedoVAdException("Componente VozuMail não associado");
  std::stringstream stream;
  GravarStream(stream);
  IBPeDABPE* dabpe = fOwner.DABPE();
  // Stays empty when no PDF is wanted or no print component is set, and the mail then goes without
  // that PDF.
  std::function<std::string()> gerarPDF;
  if (EnviaPDF && dabpe != nullptr)
    gerarPDF = [&] {
      // Runs only when the mail helper calls it. It captures locals by reference, so it must not
      // be called after EnviarEmail returns.
      dabpe->ImprimirDABPEPDF(fBPe.get());
      return vero::rtl::IncludeTrailingPathDelimiter(dabpe->PathPDF()) + ChaveAcesso() + "-bpe.pdf";
    };
  EnviarDocumentoPorEmail(fOwner, stream, ChaveAcesso() + "-bpe.xml", gerarPDF, sPara, sAssunto, sMensagem, sCC,
                          Anexos, sReplyTo, ManterPDFSalvo, sBCC);
}

void TBilhete::Imprimir() {
  if (fOwner.DABPE() == nullptr) throw EDedoVAdException("Componente DABPE não associado.");
  fOwner.DABPE()->ImprimirDABPE(fBPe.get());
}

void TBilhete::ImprimirPDF() {
  if (fOwner.DABPE() == nullptr) throw EDedoVAdException("Componente DABPE não associado.");
  fOwner.DABPE()->ImprimirDABPEPDF(fBPe.get());
}

// ---- TBilhetes ----

TBilhetes::TBilhetes(vero::rtl::TComponent* AOwner) : fOwner(dynamic_cast<TDedoVAd*>(AOwner)) {
  // The cast also yields null for a null owner. Failing here lets the other methods use fOwner
  // unchecked.
  if (fOwner == nullptr) throw EDedoVAdException("AOwner deve ser do tipo TDedoVAd");
}

// The ticket lives on the heap, so the reference stays valid while the list grows, until that
// ticket is removed.
TBilhete& TBilhetes::Add() {
  fItens.push_back(std::make_unique<TBilhete>(*fOwner));
  return *fItens.back();
}

void TBilhetes::GerarXML() {
  ParaCada([](TBilhete& b) { b.GerarXML(); });
}

void TBilhetes::Assinar() {
  ParaCada([](TBilhete& b) { b.Assinar(); });
}

void TBilhetes::Validar() {
  ParaCada([](TBilhete& b) { b.Validar(); });
}

// Messages are appended to AErros without clearing it, and one failing ticket does not keep the
// next from being checked.
bool TBilhetes::ValidarRegrasNegocios(std::string& AErros) {
  bool ok = true;
  ParaCada([&](TBilhete& b) {
    if (!b.ValidarRegrasNegocios()) {
      ok = false;
      AErros += b.ErrosRegrasNegocios() + cQuebra;
    }
  });
  return ok;
}

void TBilhetes::Imprimir() {
  if (fOwner->DABPE() == nullptr) throw EDedoVAdException("Componente DABPE não associado.");
  fOwner->DABPE()->ImprimirDABPE(nullptr);
}

// Exports the first ticket only; an empty list gives an empty string.
std::string TBilhetes::GerarIni() const { return fItens.empty() ? std::string() : fItens.front()->GerarIni(); }

// Cuts one ticket per round off the front of the text until no closing tag is left; whatever
// remains is ignored. The result tells whether the list holds tickets, counting those added before
// the call.
bool TBilhetes::LoadFromString(const std::string& AXMLString, bool AGerarXML) {
  std::string texto = vero::foundation::RemoverDeclaracaoXML(
      vero::foundation::ConverteXMLtoNativeString(SemBOM(AXMLString)), true);
  // Chosen once for the whole text, so one text must hold a single kind of ticket.
  const std::string fecho = texto.find("</BPeTM>") != std::string::npos ? "</BPeTM>" : "</BPe>";
  static constexpr const char* kFechosProc[] = {"</BPeProc>", "</bpeProc>", "</procBPe>"};
  while (texto.find(fecho) != std::string::npos) {
    size_t fim = std::string::npos;
    // A protocol wrapper is looked for first: cutting BPeProc content at the inner closing tag
    // would separate the ticket from its protocol.
    for (const char* f : kFechosProc) {
      const size_t p = texto.find(f);
      if (p != std::string::npos) {
        fim = p + std::string_view(f).size();
        break;
      }
    }
    // Bare tickets end at their own closing tag, so two in a row become two pieces in two rounds.
    if (fim == std::string::npos) fim = texto.find(fecho) + fecho.size();
    std::string peca = texto.substr(0, fim);
    texto = vero::rtl::Trim(texto.substr(fim));
    TBilhete& b = Add();
    b.LerXML(peca);
    if (AGerarXML) b.GerarXML();
  }
  return !fItens.empty();
}

bool TBilhetes::LoadFromFile(const std::string& CaminhoArquivo, bool AGerarXML) {
  const std::string texto = SemBOM(vero::foundation::CarregarArquivo(CaminhoArquivo));
  return CarregarDoArquivo(texto, CaminhoArquivo, [&](const std::string& t) { return LoadFromString(t, AGerarXML); });
}

// A ticket the INI could not fill is not left in the list to be sent.
bool TBilhetes::CarregarIni(const std::string& AIniString) {
  try {
    Add().CarregarIni(AIniString);
  } catch (...) {
    fItens.pop_back();
    throw;
  }
  return Count() > 0;
}

// Given only a folder, the name is empty and each ticket falls back on its default. The first
// failure stops the loop, and files already written remain.
bool TBilhetes::SalvarXML(const std::string& PathNomeArquivo) {
  const std::string nome = vero::rtl::ExtractFileName(PathNomeArquivo);
  const std::string pasta = vero::rtl::ExtractFilePath(PathNomeArquivo);
  for (auto& item : fItens)
    if (!item->SalvarXML(nome, pasta)) return false;
  return true;
}

}  // namespace vero::documents::bpe
