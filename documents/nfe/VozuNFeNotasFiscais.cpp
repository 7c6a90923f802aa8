/*
 * Holds the notes as objects that move a document through its stages: a model is filled from XML
 * or INI, GerarXML turns it into fXMLOriginal, Assinar produces fXMLAssinado, Validar and
 * ValidarAssinatura check the NFe element cut from that text, and AnexarProtocolo wraps the signed
 * note with its protocol. The model and these texts are separate copies, so a change to the model
 * reaches the text only through another GerarXML. The list creates the notes, splits a text with
 * several of them into single ones and runs the steps over its entries. Settings, signing,
 * schemas, reports and mail come from the owning component, which must outlive the notes.
 */
#include "documents/nfe/VozuNFeNotasFiscais.h"

#include <sstream>
#include <utility>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/DocumentoDFe.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/nfe/NFeValidarRegras.h"
#include "documents/nfe/NFeWTXT.h"
#include "documents/nfe/ProcNFe.h"
#include "documents/nfe/VozuDFeDANFeReport.h"
#include "documents/nfe/VozuNFe.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe {

namespace {

constexpr const char* cQuebra = "\r\n";
// The closing bracket is left off so that an element with further attributes after the namespace
// still matches.
constexpr const char* cElementoNFe = "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

std::string NomeModelo(int32_t AModelo) { return AModelo == 65 ? "NFCe" : "NFe"; }

// The first tag of the text when present, else the second.
size_t Primeiro(const std::string& ATexto, const char* A, const char* B) {
  const size_t p = ATexto.find(A);
  return p != std::string::npos ? p : ATexto.find(B);
}

}  // namespace

// ---- NotaFiscal ----

NotaFiscal::NotaFiscal(TVozuNFe& AOwner, int AIndice) : fOwner(AOwner), fIndice(AIndice) {
  // The model comes first because the four converters are bound to this one object. The class
  // declares it before them too, so they are destroyed while it still exists. Replacing fNFe later
  // would leave them pointing at a dead model.
  fNFe = std::make_unique<TNFe>();
  fWriter = std::make_unique<TNFeXmlWriter>(*fNFe);
  fReader = std::make_unique<TNFeXmlReader>(fNFe.get());
  fIniReader = std::make_unique<TNFeIniReader>(fNFe.get());
  fIniWriter = std::make_unique<TNFeIniWriter>(*fNFe);

  // These defaults are taken from the settings once, at construction. A later change of model,
  // layout, environment or emission type in the settings does not alter the fields of a note that
  // already exists.
  TConfiguracoesNFe& conf = Conf();
  TNFe& n = *fNFe;
  n.ide.tpNF = TTipoNFe::tnSaida;
  n.ide.indPag = TvknIndicadorPagamento::ipVista;
  n.ide.verProc = "VozuNFe";
  n.emit.enderEmit.xPais = "BRASIL";
  n.emit.enderEmit.cPais = 1058;
  n.emit.enderEmit.nro = "SEM NUMERO";
  n.dest.enderDest.xPais = "BRASIL";
  n.dest.enderDest.cPais = 1058;
  n.ide.mod = conf.Geral().ModeloDFCodigo();
  n.infNFe.versao = vknConversaoNFe::VersaoDFToDbl(conf.Geral().VersaoDF());
  n.ide.tpAmb = conf.WebServices().Ambiente();
  n.ide.tpEmis = conf.Geral().FormaEmissao();
}

TConfiguracoesNFe& NotaFiscal::Conf() const { return fOwner.Configuracoes(); }

// Both answers rest on the status in the model's procNFe, so they mean something only after a
// protocol has been read into the model.
bool NotaFiscal::Confirmada() const { return TVozuNFe::StatusConfirmado(cStat()); }
bool NotaFiscal::Processada() const { return TVozuNFe::StatusProcessado(cStat()); }
std::string NotaFiscal::NumID() const { return documents::ExtrairChaveAcesso(fNFe->infNFe.Id); }

const std::string& NotaFiscal::XMLAssinado() {
  // Signing on demand has side effects: Assinar rebuilds fXMLOriginal from the model and,
  // depending on the settings, writes a file.
  if (fXMLAssinado.empty()) Assinar();
  return fXMLAssinado;
}

bool NotaFiscal::LerArqIni(const std::string& AIniString) {
  TConfiguracoesNFe& conf = Conf();
  fIniReader->VersaoDF = conf.Geral().VersaoDF();
  fIniReader->Ambiente = conf.WebServices().AmbienteCodigo();
  fIniReader->tpEmis = conf.Geral().FormaEmissaoCodigo();
  fIniReader->LerIni(AIniString);
  GerarXML();
  return true;
}

// Works from the stored XML, not from the model, so edits to the model show up only after
// GerarXML. GerarNFeIni is the opposite: its writer reads the model directly.
std::string NotaFiscal::GerarTXT() const { return GerarTXTDaNFe(fXMLOriginal); }

std::string NotaFiscal::GerarNFeIni() const { return fIniWriter->GravarIni(); }

std::string NotaFiscal::GerarXML() {
  // Kept because generation can change the Id, and the file name is derived from it.
  const std::string idAnterior = fNFe->infNFe.Id;
  TConfiguracoesNFe& conf = Conf();
  // The options are copied again on every run, so a changed setting takes effect on the next
  // generation without a new writer.
  ConfigurarGerador(*fWriter, conf);
  TNFeXmlWriterOptions& o = fWriter->Opcoes();
  o.CamposFatObrigatorios = conf.Geral().CamposFatObrigatorios();
  o.ForcarGerarTagRejeicao938 = conf.Geral().ForcarGerarTagRejeicao938();
  o.ForcarGerarTagRejeicao906 = conf.Geral().ForcarGerarTagRejeicao906();

  fWriter->GerarXml();
  SetXMLOriginal(fWriter->Document().SaveToXml());

  // A note already tied to a file must not keep the name of its former key. The folder stays and
  // the name is recomputed: "notas/<old key>-nfe.xml" becomes "notas/<new key>-nfe.xml". A note
  // with no file yet keeps fNomeArq empty.
  if (!fNomeArq.empty() && fNFe->infNFe.Id != idAnterior)
    fNomeArq = CalcularNomeArquivoCompleto("", vero::rtl::ExtractFilePath(fNomeArq));
  fAlertas = fWriter->ListaDeAlertas().Text();
  return fXMLOriginal;
}

void NotaFiscal::Assinar() {
  TVozuDFe& dfe = fOwner;
  // The certificate is compared with the issuer's CNPJ only when AntesDeAssinar is not set.
  if (!dfe.SSL().AntesDeAssinar) {
    const std::string doc = fNFe->emit.CNPJCPF;
    dfe.SSL().ValidarCNPJCertificado(doc);
  }
  // Rebuilt just before signing so that the signature covers the model's present values and not an
  // older text.
  GerarXML();
  const std::string assinado =
      dfe.SSL().Assinar(vero::foundation::ConverteXMLtoUTF8(fXMLOriginal), "NFe", "infNFe");
  fXMLOriginal = assinado;
  fXMLAssinado = assinado;

  // The signature's parts go back into the model for two reasons: the QR code may need
  // DigestValue, and the second GerarXML below must write the same signature again. This has to
  // happen before both.
  TSignature& s = fNFe->Signature;
  LerPartesAssinatura(assinado, s);

  if (fNFe->ide.mod == 65) {
    fNFe->infNFeSupl.qrCode = fOwner.ObterURLQRCode(*fNFe);
    if (fNFe->infNFe.versao >= 4.00)
      fNFe->infNFeSupl.urlChave =
          fOwner.ObterURLConsultaNFCe(fNFe->ide.cUF, fNFe->ide.tpAmb, fNFe->infNFe.versao);
    // The signature group comes back from the model, over an unchanged
    // infNFe, with the new infNFeSupl outside it.
    GerarXML();
    // The first signed text lacks the supplement, so the rebuilt one takes its place and both
    // stored texts are equal again.
    fXMLAssinado = fXMLOriginal;
  }

  // With SalvarApenasNFeProcessadas on, nothing is written at this stage; AnexarProtocolo saves
  // the note once its status counts as processed.
  TArquivosConfNFe& arquivos = Conf().Arquivos();
  if (arquivos.Salvar() && !arquivos.SalvarApenasNFeProcessadas())
    dfe.GravarArquivo(fNomeArq.empty() ? CalcularNomeArquivoCompleto() : fNomeArq, fXMLAssinado);
}

std::string NotaFiscal::ElementoNFe() {
  // The signed text wins, so the checks look at what would be sent. The original serves notes not
  // signed yet.
  const std::string& texto = fXMLAssinado.empty() ? fXMLOriginal : fXMLAssinado;
  const size_t inicio = texto.find(cElementoNFe);
  if (inicio == std::string::npos) return {};
  const size_t fim = texto.find("</NFe>", inicio);
  if (fim == std::string::npos) return {};
  // The 6 is the length of the closing tag. With the element starting at 38 and its closing tag at
  // 5000, 4968 characters are copied, which drops any wrapper and protocol around the note.
  return std::string(vero::foundation::CUTF8DeclaracaoXML) + texto.substr(inicio, fim + 6 - inicio);
}

void NotaFiscal::Validar() {
  const std::string elemento = ElementoNFe();
  std::string erro;
  bool ok = false;
  if (elemento.empty()) {
    erro = "NFe não encontrada no XML";
  } else {
    bool versaoOk = false;
    const TvknVersaoDF versao = vknConversaoNFe::DblToVersaoDF(versaoOk, fNFe->infNFe.versao);
    const TvknModeloDF modelo = fNFe->ide.mod == 65 ? TvknModeloDF::moNFCe : TvknModeloDF::moNFe;
    // The schema depends on which service the note would go to, and that follows from layout
    // version, model and state together.
    const TLayOut layout = TVozuNFe::UsaServicoAutorizacao(versao, modelo, fNFe->ide.cUF) ? TLayOut::LayNfeAutorizacao
                                                                                          : TLayOut::LayNfeRecepcao;
    ok = fOwner.SSL().Validar(elemento, fOwner.ObterArquivoSchemaLayout(layout, fNFe->infNFe.versao), erro);
  }
  if (ok) return;
  // Two messages are kept: the short one has the note number and the generator's alerts, the
  // complete one adds the schema error. The setting ExibirErroSchema picks which of them the
  // exception carries.
  fErroValidacao = "Falha na validação dos dados da nota: " + std::to_string(fNFe->ide.nNF) + cQuebra + fAlertas;
  fErroValidacaoCompleto = fErroValidacao + cQuebra + erro;
  throw EVozuNFeException(CreateTexto,
                          Conf().Geral().ExibirErroSchema() ? fErroValidacaoCompleto : fErroValidacao);
}

bool NotaFiscal::ValidarAssinatura() {
  const std::string elemento = ElementoNFe();
  std::string erro;
  bool ok = false;
  if (elemento.empty())
    erro = "NFe não encontrada no XML";
  else
    ok = fOwner.SSL().ValidarAssinatura(elemento, erro, "infNFe");
  // Shares fErroValidacao with Validar, so the later failure of the two replaces the earlier
  // message.
  if (!ok)
    fErroValidacao = "Falha na validação da assinatura da nota: " + std::to_string(fNFe->ide.nNF) + cQuebra + erro;
  return ok;
}

bool NotaFiscal::ValidarRegrasdeNegocios() {
  TConfiguracoesNFe& conf = Conf();
  TNFeValidarRegras regras(*fNFe);
  regras.Ambiente = conf.WebServices().Ambiente();
  regras.FormaEmissaoCodigo = conf.Geral().FormaEmissaoCodigo();
  regras.UFCodigo = conf.WebServices().UFCodigo();
  // The rules are judged against the current time in the component's configured zone, so the same
  // note can give a different result later. The error text is replaced on each run, also after a
  // success.
  const bool ok = regras.Validar(ObterDataHoraFuso(fOwner));
  fErroRegrasdeNegocios = regras.Erros;
  return ok;
}

bool NotaFiscal::LerXML(const std::string& AXML) {
  SetXMLOriginal(AXML);
  // The reader gets the stored text rather than the argument, so the model and fXMLOriginal come
  // from the same string.
  fReader->SetArquivo(fXMLOriginal);
  return fReader->LerXml();
}

std::string NotaFiscal::CalcularNomeArquivo() const {
  // The name needs the 44-character key. Without one there is no name to save under, so the method
  // throws instead of producing a bare "-nfe.xml".
  const std::string id = IdParaNomeArquivo(NumID(), 44);
  if (id.empty()) throw EVozuNFeException("ID Inválido. Impossível Salvar XML");
  return id + "-nfe.xml";
}

std::string NotaFiscal::CalcularPathArquivo() const {
  TConfiguracoesNFe& conf = Conf();
  // When the folder follows the current date, two calls on different days can give different paths
  // for the same note.
  const vero::rtl::TDateTime data = conf.Arquivos().EmissaoPathNFe() ? fNFe->ide.dEmi : vero::rtl::Now();
  return vero::rtl::IncludeTrailingPathDelimiter(
      conf.Arquivos().GetPathNFe(data, fNFe->emit.CNPJCPF, fNFe->emit.IE, fNFe->ide.mod));
}

std::string NotaFiscal::CalcularNomeArquivoCompleto(std::string NomeArquivo, std::string PathArquivo) const {
  // The defaults are passed as callbacks, not as values, because computing the name throws when
  // the key is missing and a caller may have supplied its own name.
  return NomeArquivoCompleto(
      std::move(NomeArquivo), std::move(PathArquivo), [this] { return CalcularNomeArquivo(); },
      [this] { return CalcularPathArquivo(); });
}

bool NotaFiscal::GravarXML(const std::string& NomeArquivo, const std::string& PathArquivo) {
  // Existing text is written as it stands, even if the model has changed since. The target is
  // remembered in fNomeArq, which later saves reuse.
  if (fXMLOriginal.empty()) GerarXML();
  fNomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  return fOwner.GravarArquivo(fNomeArq, fXMLOriginal, "", true);
}

bool NotaFiscal::GravarStream(std::ostream& AStream) {
  if (fXMLOriginal.empty()) GerarXML();
  GravarTextoNoStream(AStream, fXMLOriginal);
  return true;
}

void NotaFiscal::Imprimir() {
  TVozuDFeDANFeReport* danfe = fOwner.DANFE();
  if (danfe == nullptr) throw EVozuNFeException(CreateTexto, "Componente DA" + NomeModelo(fNFe->ide.mod) + " não associado.");
  danfe->ImprimirDANFE(fNFe.get());
}

void NotaFiscal::ImprimirPDF() {
  TVozuDFeDANFeReport* danfe = fOwner.DANFE();
  if (danfe == nullptr) throw EVozuNFeException(CreateTexto, "Componente DA" + NomeModelo(fNFe->ide.mod) + " não associado.");
  const std::string classe = danfe->ClassName();
  // These two report classes count notes from zero, the others from one: the third note, with
  // fIndice 2, is passed as 2 to the former and as 3 to the latter.
  const bool deZero = classe == "TVozuNFeDANFCEFR" || classe == "TVozuNFeDANFEFR";
  danfe->IndiceImpressao = deZero ? fIndice : fIndice + 1;
  danfe->ImprimirDANFEPDF(fNFe.get());
}

void NotaFiscal::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                             const vero::rtl::TStringList* sMensagem, bool EnviaPDF,
                             const vero::rtl::TStringList* sCC, const vero::rtl::TStringList* Anexos,
                             const vero::rtl::TStringList* sReplyTo, bool ManterPDFSalvo,
                             const vero::rtl::TStringList* sBCC) {
  if (fOwner.MAIL() == nullptr) throw EVozuNFeException("Componente VozuMail não associado");
  std::stringstream stream;
  GravarStream(stream);
  TVozuDFeDANFeReport* danfe = fOwner.DANFE();
  std::function<std::string()> gerarPDF;
  // Without a report component, or when no PDF is wanted, the function stays empty and only the
  // XML is handed over. The lambda captures locals by reference, so it must run before this method
  // returns.
  if (EnviaPDF && danfe != nullptr)
    gerarPDF = [&] {
      danfe->ImprimirDANFEPDF(fNFe.get());
      return danfe->ArquivoPDF();
    };
  EnviarDocumentoPorEmail(fOwner, stream, NumID() + "-nfe.xml", gerarPDF, sPara, sAssunto, sMensagem, sCC, Anexos,
                          sReplyTo, ManterPDFSalvo, sBCC);
}

void NotaFiscal::AnexarProtocolo(const std::string& AXMLProt, const std::string& AVersao) {
  TProcNFe proc;
  // The note becomes an inner element here, and an XML declaration is allowed only at the very
  // start of a document. XMLAssinado signs the note first if needed.
  proc.XML_NFe = vero::foundation::RemoverDeclaracaoXML(XMLAssinado());
  proc.XML_Prot = AXMLProt;
  proc.Versao = AVersao;
  TConfiguracoesNFe& conf = Conf();
  TGeradorOpcoes& opcoes = proc.Gerador().Opcoes();
  opcoes.FormatoAlerta = conf.Geral().FormatoAlerta();
  opcoes.RetirarAcentos = conf.Geral().RetirarAcentos();
  opcoes.RetirarEspacos = conf.Geral().RetirarEspacos();
  opcoes.IdentarXML = conf.Geral().IdentarXML();
  proc.GerarXML();
  SetXMLOriginal(proc.Gerador().ArquivoFormatoXML());

  TArquivosConfNFe& arquivos = conf.Arquivos();
  // Processada reads the model's status, so the caller has to fill procNFe before attaching the
  // protocol.
  if (!arquivos.Salvar() || (arquivos.SalvarApenasNFeProcessadas() && !Processada())) return;
  std::string gravado;
  // The file the note is tied to is updated first. If that is not the standard location, GravarXML
  // then writes a copy there: a note read from "entrada/nota.xml" ends up in both places, and
  // fNomeArq points to the standard one.
  if (!fNomeArq.empty() && vero::rtl::FileExists(fNomeArq)) {
    fOwner.GravarArquivo(fNomeArq, fXMLOriginal);
    gravado = fNomeArq;
  }
  if (gravado != CalcularNomeArquivoCompleto()) GravarXML();
}

// ---- TNotasFiscais ----

TNotasFiscais::TNotasFiscais(vero::rtl::TComponent* AOwner) : fOwner(dynamic_cast<TVozuNFe*>(AOwner)) {
  // A null owner fails the cast as well, so it ends in the same exception.
  if (fOwner == nullptr) throw EVozuNFeException("AOwner deve ser do tipo TVozuNFe");
}

NotaFiscal& TNotasFiscais::Add() {
  // The index is the count before the insertion, so the first note gets 0. Each note has its own
  // allocation, so returned references survive growth of the list.
  fItens.push_back(std::make_unique<NotaFiscal>(*fOwner, Count()));
  return *fItens.back();
}

void TNotasFiscais::GerarNFe() {
  ParaCada([](NotaFiscal& n) { n.GerarXML(); });
}

void TNotasFiscais::Assinar() {
  ParaCada([](NotaFiscal& n) { n.Assinar(); });
}

void TNotasFiscais::Validar() {
  ParaCada([](NotaFiscal& n) { n.Validar(); });
}

bool TNotasFiscais::ValidarAssinatura(std::string& AErros) {
  AErros.clear();
  // An empty list counts as a failure here, whereas ValidarRegrasdeNegocios accepts one. All notes
  // are checked, and the messages of the failing ones are joined.
  if (fItens.empty()) {
    AErros = "Nenhuma " + fOwner->ObterNomeModeloDFe() + " carregada";
    return false;
  }
  bool ok = true;
  for (auto& n : fItens)
    if (!n->ValidarAssinatura()) {
      AErros += n->ErroValidacao() + cQuebra;
      ok = false;
    }
  return ok;
}

bool TNotasFiscais::ValidarRegrasdeNegocios(std::string& AErros) {
  AErros.clear();
  bool ok = true;
  for (auto& n : fItens)
    if (!n->ValidarRegrasdeNegocios()) {
      ok = false;
      // Notes often break the same rule, so a text already contained in the result is not added
      // again; the outcome is false all the same.
      if (AErros.find(n->ErroRegrasdeNegocios()) == std::string::npos) AErros += n->ErroRegrasdeNegocios() + cQuebra;
    }
  return ok;
}

void TNotasFiscais::Imprimir() {
  if (fOwner->DANFE() == nullptr) throw EVozuNFeException("Componente DANFE não associado.");
  // Null stands for no particular note, where NotaFiscal::Imprimir passes its own model.
  fOwner->DANFE()->ImprimirDANFE(nullptr);
}

void TNotasFiscais::ImprimirPDF() {
  if (fOwner->DANFE() == nullptr) throw EVozuNFeException("Componente DANFE não associado.");
  fOwner->DANFE()->ImprimirDANFEPDF(nullptr);
}

bool TNotasFiscais::LoadFromString(const std::string& AXMLString, bool AGerarNFe) {
  std::string texto = vero::foundation::RemoverDeclaracaoXML(
      vero::foundation::ConverteXMLtoNativeString(SemBOM(AXMLString)), true);
  // Each pass cuts one document off the front and adds it to the list, which is not cleared
  // beforehand. The cut always reaches past a closing tag, so the text shrinks and the loop ends.
  while (texto.find("</NFe>") != std::string::npos) {
    const size_t n = texto.find("</NFe>");
    const size_t p = Primeiro(texto, "</nfeProc>", "</procNFe>");
    std::string peca;
    size_t fim = 0;
    if (p == std::string::npos) {
      const size_t inicio = texto.find("<NFe");
      fim = n + 6;
      peca = texto.substr(inicio == std::string::npos ? 0 : inicio, fim - (inicio == std::string::npos ? 0 : inicio));
    } else {
      size_t inicio = Primeiro(texto, "<nfeProc", "<procNFe");
      // With no opening wrapper before the closing one, the piece starts at the beginning of the
      // remaining text.
      if (inicio == std::string::npos || inicio > p) inicio = 0;
      // Both closing wrapper tags are 10 characters long, so one offset serves either form.
      fim = p + 10;
      peca = texto.substr(inicio, fim - inicio);
    }
    texto = vero::rtl::Trim(texto.substr(fim));
    NotaFiscal& nota = Add();
    nota.LerXML(peca);
    if (AGerarNFe) nota.GerarXML();
  }
  return !fItens.empty();
}

bool TNotasFiscais::LoadFromFile(const std::string& CaminhoArquivo, bool AGerarNFe) {
  // The byte order mark goes first, because a declaration has to be the very first thing in the
  // text.
  std::string texto = SemBOM(vero::foundation::CarregarArquivo(CaminhoArquivo));
  texto = vero::foundation::InserirDeclaracaoXMLSeNecessario(texto);
  return CarregarDoArquivo(texto, CaminhoArquivo, [&](const std::string& t) { return LoadFromString(t, AGerarNFe); });
}

bool TNotasFiscais::LoadFromIni(const std::string& AIniString) {
  return IncluirDoIni(Add(), AIniString);
}

std::string TNotasFiscais::GerarIni() const { return fItens.empty() ? std::string() : fItens.front()->GerarNFeIni(); }

bool TNotasFiscais::GravarXML(const std::string& PathNomeArquivo) {
  return GravarXMLDeCada(PathNomeArquivo);
}

bool TNotasFiscais::GravarTXT(const std::string& PathNomeArquivo) {
  vero::rtl::TStringList linhas;
  for (auto& n : fItens) {
    const std::string linha = n->GerarTXT();
    if (!linha.empty()) linhas.Add(linha);
  }
  // Without notes no file is created, not even one holding just the header.
  if (fItens.empty()) return false;
  // The header goes in front once the notes are gathered; three notes give "NOTA FISCAL|3".
  linhas.Insert(0, "NOTA FISCAL|" + std::to_string(Count()));
  const std::string arquivo =
      PathNomeArquivo.empty()
          ? vero::rtl::IncludeTrailingPathDelimiter(fOwner->Configuracoes().Arquivos().PathSalvar()) + "NFe.TXT"
          : PathNomeArquivo;
  linhas.SaveToFile(arquivo);
  return true;
}

}  // namespace vero::documents::nfe
