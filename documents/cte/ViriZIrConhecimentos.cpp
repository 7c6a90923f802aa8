/*
 * Keeps a list of CT-e documents and takes them through building, signing, checking, saving,
 * printing and mailing. A Conhecimento owns one TCTe model shared by its converters: LerXML and
 * LerArqIni fill it, GerarXML turns it into fXMLOriginal, and Assinar adds signature and QR code
 * and fills fXMLAssinado. Validar and the saving methods take their XML from these kept texts, so
 * a later change to the model does not reach them until the XML is built again. TConhecimentos
 * splits loaded text into documents and runs the steps over the list; settings, SSL, mail and
 * report come from the owning component.
 */
#include "documents/cte/ViriZIrConhecimentos.h"

#include <sstream>
#include <utility>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/DocumentoDFe.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeIniWriter.h"
#include "documents/cte/CTeValidarRegras.h"
#include "documents/cte/CTeXmlReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {

namespace {

constexpr const char* cQuebra = "\r\n";
constexpr const char* cNameSpaceCTe = "http://www.portalfiscal.inf.br/cte";

using vkteConversaoCTe::TvkteTipoCTe;
using vkteConversaoCTe::TvkteTipoServico;

bool Simplificado(TvkteTipoCTe ATipo) {
  return ATipo == TvkteTipoCTe::tcCTeSimp || ATipo == TvkteTipoCTe::tcSubstCTeSimpl;
}

// Every xmlns="...cte" attribute, whatever the letter case of its text.
std::string SemNamespaceCTe(std::string ATexto) {
  // The leading space is part of the target, so a tag that carried only this attribute ends up
  // bare, with no blank before its bracket.
  const std::string alvo = vero::rtl::LowerCase(std::string(" xmlns=\"") + cNameSpaceCTe + "\"");
  for (;;) {
    // The search runs on a lowercased copy and the erase on the original, which relies on
    // LowerCase keeping every byte at its position.
    const size_t p = vero::rtl::LowerCase(ATexto).find(alvo);
    if (p == std::string::npos) return ATexto;
    ATexto.erase(p, alvo.size());
  }
}

// Closing tags that end one document in a loaded text: fim closes the bare document, proc1 and
// proc2 are two spellings of the wrapper around it.
struct ModeloDoTexto {
  const char* fim;
  const char* proc1;
  const char* proc2;
};

}  // namespace

// ---- Conhecimento ----

Conhecimento::Conhecimento(TViriZIr& AOwner, int AIndice) : fOwner(AOwner), fIndice(AIndice) {
  // The model comes first because the four converters are handed this one object; replacing fCTe
  // later would leave them on the old one.
  fCTe = std::make_unique<TCTe>();
  fWriter = std::make_unique<TCTeXmlWriter>(*fCTe);
  fReader = std::make_unique<TCTeXmlReader>(fCTe.get());
  fIniReader = std::make_unique<TCTeIniReader>(fCTe.get());
  fIniWriter = std::make_unique<TCTeIniWriter>(fCTe.get());

  TConfiguracoesCTe& conf = Conf();
  TCTe& c = *fCTe;
  c.ide.tpCTe = TvkteTipoCTe::tcNormal;
  c.ide.verProc = "ViriZIr";
  c.ide.indGlobalizado = TIndicador::tiNao;
  c.infCTeNorm.infCteSub.indAlteraToma = TIndicador::tiNao;
  // These settings are read once, at creation; a document already in the list does not follow
  // later changes to them through this code.
  c.ide.mod = conf.Geral().ModeloDFCodigo();
  c.infCte.versao = vkteConversaoCTe::VersaoCTeToDbl(conf.Geral().VersaoDF());
  c.ide.tpAmb = conf.WebServices().Ambiente();
  c.ide.tpEmis = conf.Geral().FormaEmissao();
  if (fOwner.DACTE() != nullptr) c.ide.tpImp = fOwner.DACTE()->TipoDACTE;
}

Conhecimento::~Conhecimento() {
  fCTe.reset();
  fWriter.reset();
  fReader.reset();
  fIniReader.reset();
  fIniWriter.reset();
}

TConfiguracoesCTe& Conhecimento::Conf() const { return fOwner.Configuracoes(); }

bool Conhecimento::Confirmado() const { return TViriZIr::cStatConfirmado(cStat()); }
bool Conhecimento::Processado() const { return TViriZIr::cStatProcessado(cStat()); }
std::string Conhecimento::NumID() const { return vero::rtl::Trim(ExtrairChaveAcesso(fCTe->infCte.Id)); }

const std::string& Conhecimento::XML() {
  if (fXMLAssinado.empty()) Assinar();
  return fXMLAssinado;
}

std::string Conhecimento::GerarXML() {
  // Kept because building may change infCte.Id, and the file name is derived from it.
  const std::string idAnterior = fCTe->infCte.Id;
  TConfiguracoesCTe& conf = Conf();
  ConfigurarGerador(*fWriter, conf);

  fWriter->GerarXml();
  SetXMLOriginal(fWriter->Document().SaveToXml());

  // A document already tied to a file follows its new key but stays in its folder:
  // /xml/old-cte.xml becomes /xml/ plus the new key and -cte.xml. Only the remembered name changes
  // here, not a file on disk.
  if (!fNomeArq.empty() && fCTe->infCte.Id != idAnterior)
    fNomeArq = CalcularNomeArquivoCompleto("", vero::rtl::ExtractFilePath(fNomeArq));
  // Validar appends these alerts to its failure texts.
  fAlertas = fWriter->ListaDeAlertas().Text();
  return fXMLOriginal;
}

void Conhecimento::Assinar() {
  TVozuDFe& dfe = fOwner;
  // With AntesDeAssinar off, the certificate is checked against the issuer's CNPJ here, before any
  // XML is built.
  if (!dfe.SSL().AntesDeAssinar) dfe.SSL().ValidarCNPJCertificado(fCTe->emit.CNPJ);
  GerarXML();
  const std::string assinado = dfe.SSL().Assinar(vero::foundation::ConverteXMLtoUTF8(fXMLOriginal),
                                                 fOwner.ObterNomeModeloDFe(), "infCte");
  fXMLOriginal = assinado;
  fXMLAssinado = assinado;

  TSignature& s = fCTe->Signature;
  // The GerarXML below writes from the model, so without these parts in it the rebuilt XML would
  // lose its signature.
  LerPartesAssinatura(assinado, s);

  fCTe->infCTeSupl.qrCodCTe = fOwner.ObterURLQRCode(*fCTe);
  // The signature comes back from the model, over an unchanged infCte,
  // with the QR-code group beside it.
  GerarXML();

  TArquivosConfCTe& arquivos = Conf().Arquivos();
  // Saving at this stage needs Salvar on and no restriction to processed documents. A name
  // remembered from before is reused, so the signed text goes to the same path.
  if (arquivos.Salvar() && !arquivos.SalvarApenasCTeProcessados())
    dfe.GravarArquivo(fNomeArq.empty() ? CalcularNomeArquivoCompleto() : fNomeArq, fXMLAssinado);
}

// Checks the modal group alone, then the whole document. The layout is chosen from the model but
// the content comes from the kept text, so both must describe the same document when this is
// called.
void Conhecimento::Validar() {
  const std::string xml = fXMLAssinado.empty() ? fXMLOriginal : fXMLAssinado;
  const TCTe& c = *fCTe;
  const bool exibir = Conf().Geral().ExibirErroSchema();
  // Both texts are stored before the throw, so they can still be read after catching; the setting
  // only picks the one the exception carries. For number 123 the short text is the message, 123, a
  // line break and the alerts, and the full one adds the schema error.
  auto falhar = [&](const std::string& ATexto, const std::string& AErro) {
    fErroValidacao = ATexto + std::to_string(c.ide.nCT) + cQuebra + fAlertas;
    fErroValidacaoCompleto = fErroValidacao + cQuebra + AErro;
    throw EViriZIrException(CreateTexto, exibir ? fErroValidacaoCompleto : fErroValidacao);
  };

  // The opening tag is searched without its bracket because it carries attributes, so the result
  // begins with the rest of that tag. Without the namespace, the modal element inside can be found
  // by its bare tag.
  std::string modal =
      SemNamespaceCTe(vero::rtl::Trim(vero::foundation::RetornarConteudoEntre(xml, "<infModal", "</infModal>")));
  const TSchemaCTe schemaModal = fOwner.IdentificarSchemaModal(xml);
  static constexpr struct {
    TSchemaCTe schema;
    const char* tag;
  } kModais[] = {
      {TSchemaCTe::schcteModalRodoviario, "rodo"},     {TSchemaCTe::schcteModalRodoviarioOS, "rodoOS"},
      {TSchemaCTe::schcteModalAereo, "aereo"},         {TSchemaCTe::schcteModalAquaviario, "aquav"},
      {TSchemaCTe::schcteModalDutoviario, "duto"},     {TSchemaCTe::schcteModalFerroviario, "ferrov"},
      {TSchemaCTe::schcteMultiModal, "multimodal"},
  };
  // Makes the modal group a document of its own: the content of rodo, for instance, is wrapped in
  // a new rodo element that declares the CT-e namespace. This also drops what was left of the
  // infModal opening tag.
  for (const auto& m : kModais)
    if (m.schema == schemaModal) {
      const std::string tag = m.tag;
      modal = "<" + tag + " xmlns=\"" + cNameSpaceCTe + "\">" +
              vero::rtl::Trim(vero::foundation::RetornarConteudoEntre(modal, "<" + tag + ">", "</" + tag + ">")) +
              "</" + tag + ">";
    }
  modal = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" + modal;

  // The type is tested before the model because a simplified CT-e may carry model 57: tcCTeSimp
  // with 57 gives CTeSimp, tcNormal with 67 gives CTeOS, and a model other than 64 or 67 stays
  // with CTe.
  TLayOutCTe layout = TLayOutCTe::LayCTeRecepcao;
  std::string elemento = "CTe";
  if (Simplificado(c.ide.tpCTe)) {
    layout = TLayOutCTe::LayCTeRecepcaoSimp;
    elemento = "CTeSimp";
  } else if (c.ide.mod == 64) {
    layout = TLayOutCTe::LayCTeRecepcaoGTVe;
    elemento = "GTVe";
  } else if (c.ide.mod == 67) {
    layout = TLayOutCTe::LayCTeRecepcaoOS;
    elemento = "CTeOS";
  }
  const std::string documento = IncluirNamespaceTag(xml, elemento, cNameSpaceCTe);
  // An empty result means the expected root element is not in the text, as when ide.mod was
  // changed after the XML was built.
  if (documento.empty()) falhar("Falha na validação dos dados do Conhecimento: ", elemento + " não encontrada no XML");

  // Other types and models go straight to the document check. A normal CT-e of model 57 has its
  // modal checked; model 67 does only for road transport with a service other than
  // tsTranspValores, and model 64 does not.
  const bool tipoComModal = c.ide.tpCTe == TvkteTipoCTe::tcNormal || c.ide.tpCTe == TvkteTipoCTe::tcSubstituto ||
                            Simplificado(c.ide.tpCTe);
  const bool modeloComModal = c.ide.mod == 57 || (c.ide.mod == 67 && c.ide.modal == TModal::mdRodoviario &&
                                                  c.ide.tpServ != TvkteTipoServico::tsTranspValores);
  std::string erro;
  if (tipoComModal && modeloComModal &&
      !fOwner.SSL().Validar(modal, fOwner.GerarNomeArqSchemaModal(xml, c.infCte.versao), erro))
    falhar("Falha na validação do Modal do Conhecimento: ", erro);
  erro.clear();
  if (!fOwner.SSL().Validar(documento, fOwner.GerarNomeArqSchema(layout, c.infCte.versao), erro))
    falhar("Falha na validação dos dados do Conhecimento: ", erro);
}

bool Conhecimento::ValidarRegrasdeNegocios() {
  TConfiguracoesCTe& conf = Conf();
  std::string erros;
  const bool ok = ValidarRegrasCTe(*fCTe, conf.WebServices().Ambiente(), conf.WebServices().UFCodigo(), erros);
  // A pass empties the text, so the errors of an earlier run do not linger.
  fErroRegrasdeNegocios = ok ? std::string() : erros;
  return ok;
}

bool Conhecimento::LerXML(const std::string& AXML) {
  SetXMLOriginal(AXML);
  // The reader gets the kept text rather than AXML, so the model and fXMLOriginal come from the
  // same string.
  fReader->SetArquivo(fXMLOriginal);
  fReader->LerXml();
  return true;
}

bool Conhecimento::LerArqIni(const std::string& AIniString) {
  TConfiguracoesCTe& conf = Conf();
  fIniReader->VersaoDF = conf.Geral().VersaoDF();
  fIniReader->Ambiente = conf.WebServices().Ambiente();
  fIniReader->FormaEmissaoCodigo = conf.Geral().FormaEmissaoCodigo();
  fIniReader->LerIni(AIniString);
  // Must precede GerarXML, which configures the writer from these same settings. They belong to
  // the component, so after several INI texts the model of the last recognised one stays in force;
  // codes other than 57, 64 and 67 leave it unchanged.
  switch (fCTe->ide.mod) {
    case 57:
      conf.Geral().SetModeloDF(Simplificado(fCTe->ide.tpCTe) ? TModeloCTe::moCTeSimp : TModeloCTe::moCTe);
      break;
    case 64: conf.Geral().SetModeloDF(TModeloCTe::moGTVe); break;
    case 67: conf.Geral().SetModeloDF(TModeloCTe::moCTeOS); break;
    default: break;
  }
  GerarXML();
  return true;
}

std::string Conhecimento::GerarCTeIni() const { return fIniWriter->GravarIni(); }

std::string Conhecimento::CalcularNomeArquivo() const {
  const std::string id = NumID();
  // Without a key, every such document would be named just -cte.xml.
  if (id.empty()) throw EViriZIrException("ID Inválido. Impossível Salvar XML");
  return id + "-cte.xml";
}

std::string Conhecimento::CalcularPathArquivo() const {
  TConfiguracoesCTe& conf = Conf();
  // With EmissaoPathCTe on, a CT-e issued in March and saved in April is filed by its March date;
  // otherwise the moment of saving counts.
  const vero::rtl::TDateTime data = conf.Arquivos().EmissaoPathCTe() ? fCTe->ide.dhEmi : vero::rtl::Now();
  return vero::rtl::IncludeTrailingPathDelimiter(
      conf.Arquivos().GetPathCTe(data, fCTe->emit.CNPJ, fCTe->emit.IE, 0));
}

std::string Conhecimento::CalcularNomeArquivoCompleto(std::string NomeArquivo, std::string PathArquivo) const {
  // The defaults are passed as functions, so the missing-key exception can arise only if a default
  // name is actually asked for.
  return NomeArquivoCompleto(
      std::move(NomeArquivo), std::move(PathArquivo), [this] { return CalcularNomeArquivo(); },
      [this] { return CalcularPathArquivo(); });
}

bool Conhecimento::GravarXML(const std::string& NomeArquivo, const std::string& PathArquivo) {
  // A text already present is written as it stands, even if the model has changed since. The path
  // is remembered for later calls of GerarXML and Assinar.
  if (fXMLOriginal.empty()) GerarXML();
  fNomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  return fOwner.GravarArquivo(fNomeArq, fXMLOriginal, "", true);
}

bool Conhecimento::GravarStream(std::ostream& AStream) {
  if (fXMLOriginal.empty()) GerarXML();
  GravarTextoNoStream(AStream, fXMLOriginal);
  return true;
}

void Conhecimento::Imprimir() {
  if (fOwner.DACTE() == nullptr) throw EViriZIrException("Componente DACTE não associado.");
  // Passing the model limits the print to this document; TConhecimentos passes null to print what
  // the component holds.
  fOwner.DACTE()->ImprimirDACTE(fCTe.get());
}

void Conhecimento::ImprimirPDF() {
  if (fOwner.DACTE() == nullptr) throw EViriZIrException("Componente DACTE não associado.");
  fOwner.DACTE()->ImprimirDACTEPDF(fCTe.get());
}

void Conhecimento::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                               const vero::rtl::TStringList* sMensagem, bool EnviaPDF,
                               const vero::rtl::TStringList* sCC, const vero::rtl::TStringList* Anexos,
                               const vero::rtl::TStringList* sReplyTo, bool ManterPDFSalvo,
                               const vero::rtl::TStringList* sBCC) {
  if (fOwner.MAIL() == nullptr) throw EViriZIrException("Componente VozuMail não associado");
  std::stringstream stream;
  GravarStream(stream);
  TViriZIrDACTEClass* dacte = fOwner.DACTE();
  std::function<std::string()> gerarPDF;
  if (EnviaPDF && dacte != nullptr)
    gerarPDF = [&] {
      // The report runs first, then the path is composed, so a concrete report must save its file
      // in PathPDF as the key plus -cte.pdf. The lambda refers to locals of this method and must
      // not be kept beyond the call.
      dacte->ImprimirDACTEPDF(fCTe.get());
      return vero::rtl::IncludeTrailingPathDelimiter(dacte->PathPDF()) + NumID() + "-cte.pdf";
    };
  EnviarDocumentoPorEmail(fOwner, stream, NumID() + "-cte.xml", gerarPDF, sPara, sAssunto, sMensagem, sCC, Anexos,
                          sReplyTo, ManterPDFSalvo, sBCC);
}

// ---- TConhecimentos ----

TConhecimentos::TConhecimentos(vero::rtl::TComponent* AOwner) : fOwner(dynamic_cast<TViriZIr*>(AOwner)) {
  // The cast yields null for a null owner as well as for another component type, so both are
  // refused and the other methods can use fOwner unchecked.
  if (fOwner == nullptr) throw EViriZIrException("AOwner deve ser do tipo TViriZIr");
}

Conhecimento& TConhecimentos::Add() {
  // Count is read before the insertion, so the first entry gets index 0. Entries are held by
  // pointer, so the returned reference survives growth of the list.
  fItens.push_back(std::make_unique<Conhecimento>(*fOwner, Count()));
  return *fItens.back();
}

void TConhecimentos::GerarCTe() {
  ParaCada([](Conhecimento& c) { c.GerarXML(); });
}

void TConhecimentos::Assinar() {
  ParaCada([](Conhecimento& c) { c.Assinar(); });
}

void TConhecimentos::Validar() {
  ParaCada([](Conhecimento& c) { c.Validar(); });
}

bool TConhecimentos::ValidarRegrasdeNegocios(std::string& AErros) {
  AErros.clear();
  bool ok = true;
  for (auto& c : fItens)
    if (!c->ValidarRegrasdeNegocios()) {
      ok = false;
      AErros += c->ErroRegrasdeNegocios() + cQuebra;
    }
  return ok;
}

void TConhecimentos::Imprimir() {
  if (fOwner->DACTE() == nullptr) throw EViriZIrException("Componente DACTE não associado.");
  fOwner->DACTE()->ImprimirDACTE(nullptr);
}

void TConhecimentos::ImprimirPDF() {
  if (fOwner->DACTE() == nullptr) throw EViriZIrException("Componente DACTE não associado.");
  fOwner->DACTE()->ImprimirDACTEPDF(nullptr);
}

bool TConhecimentos::LoadFromString(const std::string& AXMLString, bool AGerarCTe) {
  std::string texto = vero::foundation::RemoverDeclaracaoXML(
      vero::foundation::ConverteXMLtoNativeString(SemBOM(AXMLString)), true);
  static constexpr ModeloDoTexto kCTe{"</CTe>", "</cteProc>", "</procCTe>"};
  static constexpr ModeloDoTexto kCTeOS{"</CTeOS>", "</cteOSProc>", "</procCTeOS>"};
  static constexpr ModeloDoTexto kGTVe{"</GTVe>", "</GTVeProc>", "</procGTVe>"};
  static constexpr ModeloDoTexto kSimp{"</CTeSimp>", "</cteSimpProc>", "</procCTeSimp>"};
  // One set of tags serves the whole text. The closing bracket in each tag keeps CTe from matching
  // CTeOS or CTeSimp, so plain CT-e can be the fallback.
  const ModeloDoTexto& modelo = texto.find("</CTeOS>") != std::string::npos    ? kCTeOS
                                : texto.find("</GTVe>") != std::string::npos   ? kGTVe
                                : texto.find("</CTeSimp>") != std::string::npos ? kSimp
                                                                                : kCTe;
  // Each pass cuts one piece off the front, so the text shrinks until no closing tag is left; a
  // remainder without one is ignored.
  while (texto.find(modelo.fim) != std::string::npos) {
    size_t fim = 0;
    // The wrapper's end is preferred to the document's own: with a CTe and its protocol inside
    // cteProc, cutting after the CTe would leave the protocol out of the piece.
    size_t p = texto.find(modelo.proc1);
    const char* fecho = modelo.proc1;
    if (p == std::string::npos) {
      p = texto.find(modelo.proc2);
      fecho = modelo.proc2;
    }
    if (p != std::string::npos)
      fim = p + std::string_view(fecho).size();
    else
      fim = texto.find(modelo.fim) + std::string_view(modelo.fim).size();
    std::string peca = texto.substr(0, fim);
    texto = vero::rtl::Trim(texto.substr(fim));
    // Anything before the first tag, such as stray text between documents, is dropped.
    const size_t inicio = peca.find('<');
    if (inicio != std::string::npos) peca.erase(0, inicio);
    Conhecimento& c = Add();
    c.LerXML(peca);
    if (AGerarCTe) c.GerarXML();
  }
  // Tells whether the list holds documents, those from earlier loads included.
  return !fItens.empty();
}

bool TConhecimentos::LoadFromFile(const std::string& CaminhoArquivo, bool AGerarCTe) {
  const std::string texto = SemBOM(vero::foundation::CarregarArquivo(CaminhoArquivo));
  return CarregarDoArquivo(texto, CaminhoArquivo, [&](const std::string& t) { return LoadFromString(t, AGerarCTe); });
}

bool TConhecimentos::LoadFromIni(const std::string& AIniString) {
  return IncluirDoIni(Add(), AIniString);
}

std::string TConhecimentos::GerarIni() const { return fItens.empty() ? std::string() : fItens.front()->GerarCTeIni(); }

bool TConhecimentos::GravarXML(const std::string& PathNomeArquivo) {
  return GravarXMLDeCada(PathNomeArquivo);
}

}  // namespace vero::documents::cte
