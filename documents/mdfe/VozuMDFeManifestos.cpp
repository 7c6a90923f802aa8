#include "documents/mdfe/VozuMDFeManifestos.h"

#include <sstream>
#include <utility>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/DocumentoDFe.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/mdfe/EstruturaMDFe.h"
#include "documents/mdfe/MDFeIniReader.h"
#include "documents/mdfe/MDFeIniWriter.h"
#include "documents/mdfe/MDFeXmlReader.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/mdfe/VozuMDFeDAMDFeClass.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::mdfe {

namespace {

constexpr const char* cQuebra = "\r\n";
namespace mc = vkmdfeConversaoMDFe;

std::string Digitos(const std::string& ATexto) {
  std::string r;
  for (char c : ATexto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

}  // namespace

// ---- TManifesto ----

TManifesto::TManifesto(TVozuMDFe& AOwner) : fOwner(AOwner) {
  fMDFe = std::make_unique<TMDFe>();
  fReader = std::make_unique<TMDFeXmlReader>(*fMDFe);
  fWriter = std::make_unique<TMDFeXmlWriter>(*fMDFe);
  fIniReader = std::make_unique<TMDFeIniReader>(fMDFe.get());
  fIniWriter = std::make_unique<TMDFeIniWriter>(fMDFe.get());

  TConfiguracoesMDFe& conf = Conf();
  TMDFe& m = *fMDFe;
  m.ide.verProc = "VozuMDFe";
  m.ide.mod = "58";
  m.infMDFe.versao = mc::VersaoMDFeToDbl(conf.Geral().VersaoDF());
  m.ide.tpAmb = conf.WebServices().Ambiente();
  m.ide.tpEmis = conf.Geral().FormaEmissao();
}

TManifesto::~TManifesto() {
  fWriter.reset();
  fReader.reset();
  fIniReader.reset();
  fIniWriter.reset();
  fMDFe.reset();
}

TConfiguracoesMDFe& TManifesto::Conf() const { return fOwner.Configuracoes(); }

bool TManifesto::Confirmado() const { return TVozuMDFe::cStatConfirmado(cStat()); }
bool TManifesto::Processado() const { return TVozuMDFe::cStatProcessado(cStat()); }
std::string TManifesto::NumID() const { return vero::rtl::Trim(Digitos(fMDFe->infMDFe.Id)); }

const std::string& TManifesto::XMLAssinado() {
  if (fXMLAssinado.empty()) Assinar();
  return fXMLAssinado;
}

std::string TManifesto::GerarXML() {
  const std::string idAnterior = fMDFe->infMDFe.Id;
  TConfiguracoesMDFe& conf = Conf();
  ConfigurarGerador(*fWriter, conf);

  fWriter->GerarXml();
  SetXMLOriginal(fWriter->Document().SaveToXml());

  if (!fNomeArq.empty() && fMDFe->infMDFe.Id != idAnterior)
    fNomeArq = CalcularNomeArquivoCompleto("", vero::rtl::ExtractFilePath(fNomeArq));
  fAlertas = fWriter->ListaDeAlertas().Text();
  return fXMLOriginal;
}

void TManifesto::Assinar() {
  TVozuDFe& dfe = fOwner;
  if (!dfe.SSL().AntesDeAssinar) dfe.SSL().ValidarCNPJCertificado(fMDFe->emit.CNPJCPF);
  GerarXML();
  const std::string assinado =
      dfe.SSL().Assinar(vero::foundation::ConverteXMLtoUTF8(fXMLOriginal), "MDFe", "infMDFe");
  fXMLAssinado = assinado;
  fXMLOriginal = assinado;

  TSignature& s = fMDFe->signature;
  LerPartesAssinatura(assinado, s);

  fMDFe->infMDFeSupl.qrCodMDFe = fOwner.ObterURLQRCode(*fMDFe);
  // The signature comes back from the model, over an unchanged infMDFe,
  // with the QR-code group beside it.
  GerarXML();

  TArquivosConfMDFe& arquivos = Conf().Arquivos();
  if (arquivos.Salvar() && !arquivos.SalvarApenasMDFeProcessados())
    dfe.GravarArquivo(fNomeArq.empty() ? CalcularNomeArquivoCompleto() : fNomeArq, fXMLAssinado);
}

void TManifesto::Validar() {
  const std::string xml = fXMLAssinado.empty() ? fXMLOriginal : fXMLAssinado;
  const bool exibir = Conf().Geral().ExibirErroSchema();
  auto falhar = [&](const std::string& ATexto, const std::string& AErro) {
    fErroValidacao = ATexto + std::to_string(fMDFe->ide.nMDF) + cQuebra + fAlertas;
    fErroValidacaoCompleto = fErroValidacao + cQuebra + AErro;
    throw EVozuMDFeException(CreateTexto, exibir ? fErroValidacaoCompleto : fErroValidacao);
  };
  // No schema fits the document: said whatever ExibirErroSchema, with the
  // file it came from, instead of a validator's word on a schema file that
  // cannot exist.
  auto semSchema = [&](const std::string& AMotivo) {
    const std::string origem = fNomeArq.empty() ? "XML informado" : "arquivo " + fNomeArq;
    fErroValidacao = "Falha na validação do Modal do Manifesto: " + std::to_string(fMDFe->ide.nMDF) + cQuebra +
                     AMotivo + " (" + origem + ")";
    fErroValidacaoCompleto = fErroValidacao;
    throw EVozuMDFeException(CreateTexto, fErroValidacao);
  };

  const TGrupoModalMDFe grupo = LerGrupoModalMDFe(xml);
  const TSchemaMDFe schemaModal = fOwner.IdentificarSchemaModal(xml);
  std::string tag;
  switch (schemaModal) {
    case TSchemaMDFe::schmdfeModalRodoviario: tag = "rodo"; break;
    case TSchemaMDFe::schmdfeModalAereo: tag = "aereo"; break;
    case TSchemaMDFe::schmdfeModalAquaviario: tag = "aquav"; break;
    case TSchemaMDFe::schmdfeModalFerroviario: tag = "ferrov"; break;
    default: break;
  }
  const std::string conteudo = grupo.xmlValido
                                   ? grupo.conteudo
                                   : vero::foundation::RetornarConteudoEntre(xml, "<" + tag + ">", "</" + tag + ">");
  const std::string modal = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><" + tag + " xmlns=\"" + cMDFeNameSpace +
                            "\">" + vero::rtl::Trim(conteudo) + "</" + tag + ">";
  const std::string documento = IncluirNamespaceTag(xml, "MDFe", cMDFeNameSpace);
  if (documento.empty()) falhar("Falha na validação dos dados do Manifesto: ", "MDFe não encontrada no XML");

  bool versaoConhecida = false;
  mc::DblToVersaoMDFe(versaoConhecida, fMDFe->infMDFe.versao);
  if (!versaoConhecida)
    semSchema(fMDFe->infMDFe.versao == 0
                  ? std::string("Versão do leiaute do MDF-e não informada (atributo versao de infMDFe)")
                  : "Versão " + vero::foundation::FloatToString(fMDFe->infMDFe.versao, '.', "0.00") +
                        " do leiaute do MDF-e sem schema (esperada 1.00 ou 3.00)");
  if (schemaModal == TSchemaMDFe::schErro) {
    if (grupo.xmlValido && !grupo.temInfModal) semSchema("Grupo infModal não encontrado no MDF-e");
    semSchema("Modal do MDF-e sem schema: " + (grupo.tag.empty() ? std::string("nenhum grupo em infModal")
                                                                 : "<" + grupo.tag + ">") +
              " (esperado rodo, aereo, aquav ou ferrov)");
  }

  std::string erro;
  if (!fOwner.SSL().Validar(modal, fOwner.GerarNomeArqSchemaModal(xml, fMDFe->infMDFe.versao), erro))
    falhar("Falha na validação do Modal do Manifesto: ", erro);
  erro.clear();
  if (!fOwner.SSL().Validar(documento, fOwner.GerarNomeArqSchema(TLayOutMDFe::LayMDFeRecepcao, fMDFe->infMDFe.versao),
                            erro))
    falhar("Falha na validação dos dados do Manifesto: ", erro);
}

bool TManifesto::LerXML(const std::string& AXML) {
  SetXMLOriginal(AXML);
  fReader->SetArquivo(fXMLOriginal);
  fReader->LerXml();
  return true;
}

// The INI reader takes the layout version and the emission form; the
// environment comes from the INI itself.
bool TManifesto::LerArqIni(const std::string& AIniString) {
  TConfiguracoesMDFe& conf = Conf();
  fIniReader->VersaoDF = conf.Geral().VersaoDF();
  fIniReader->tpEmis = conf.Geral().FormaEmissaoCodigo();
  fIniReader->LerIni(AIniString);
  GerarXML();
  return true;
}

std::string TManifesto::GerarMDFeIni() const { return fIniWriter->GravarIni(); }

std::string TManifesto::CalcularNomeArquivo() const {
  const std::string id = NumID();
  if (id.empty()) throw EVozuMDFeException("ID Inválido. Impossível Salvar XML");
  return id + "-mdfe.xml";
}

std::string TManifesto::CalcularPathArquivo() const {
  TConfiguracoesMDFe& conf = Conf();
  const vero::rtl::TDateTime data = conf.Arquivos().EmissaoPathMDFe() ? fMDFe->ide.dhEmi : vero::rtl::Now();
  return vero::rtl::IncludeTrailingPathDelimiter(
      conf.Arquivos().GetPathMDFe(data, fMDFe->emit.CNPJCPF, fMDFe->emit.IE));
}

std::string TManifesto::CalcularNomeArquivoCompleto(std::string NomeArquivo, std::string PathArquivo) const {
  return NomeArquivoCompleto(
      std::move(NomeArquivo), std::move(PathArquivo), [this] { return CalcularNomeArquivo(); },
      [this] { return CalcularPathArquivo(); });
}

bool TManifesto::GravarXML(const std::string& NomeArquivo, const std::string& PathArquivo) {
  if (fXMLOriginal.empty()) GerarXML();
  fNomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  return fOwner.GravarArquivo(fNomeArq, fXMLOriginal, "", true);
}

bool TManifesto::GravarStream(std::ostream& AStream) {
  if (fXMLOriginal.empty()) GerarXML();
  GravarTextoNoStream(AStream, fXMLOriginal);
  return true;
}

void TManifesto::Imprimir() {
  if (fOwner.DAMDFE() == nullptr) throw EVozuMDFeException("Componente DAMDFE não associado.");
  fOwner.DAMDFE()->ImprimirDAMDFe(fMDFe.get());
}

void TManifesto::ImprimirPDF() {
  if (fOwner.DAMDFE() == nullptr) throw EVozuMDFeException("Componente DAMDFE não associado.");
  fOwner.DAMDFE()->ImprimirDAMDFePDF(fMDFe.get());
}

void TManifesto::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                             const vero::rtl::TStringList* sMensagem, bool EnviaPDF, const vero::rtl::TStringList* sCC,
                             const vero::rtl::TStringList* Anexos, const vero::rtl::TStringList* sReplyTo,
                             bool ManterPDFSalvo, const vero::rtl::TStringList* sBCC) {
  if (fOwner.MAIL() == nullptr) throw EVozuMDFeException("Componente VozuMail não associado");
  std::stringstream stream;
  GravarStream(stream);
  TVozuMDFeDAMDFeClass* damdfe = fOwner.DAMDFE();
  std::function<std::string()> gerarPDF;
  if (EnviaPDF && damdfe != nullptr)
    gerarPDF = [&] {
      damdfe->ImprimirDAMDFePDF(fMDFe.get());
      return vero::rtl::IncludeTrailingPathDelimiter(damdfe->PathPDF()) + NumID() + "-mdfe.pdf";
    };
  EnviarDocumentoPorEmail(fOwner, stream, NumID() + "-mdfe.xml", gerarPDF, sPara, sAssunto, sMensagem, sCC, Anexos,
                          sReplyTo, ManterPDFSalvo, sBCC);
}

// ---- TManifestos ----

TManifestos::TManifestos(vero::rtl::TComponent* AOwner) : fOwner(dynamic_cast<TVozuMDFe*>(AOwner)) {
  if (fOwner == nullptr) throw EVozuMDFeException("AOwner deve ser do tipo TVozuMDFe");
}

TManifesto& TManifestos::Add() {
  fItens.push_back(std::make_unique<TManifesto>(*fOwner));
  return *fItens.back();
}

void TManifestos::GerarMDFe() {
  ParaCada([](TManifesto& m) { m.GerarXML(); });
}

void TManifestos::Assinar() {
  ParaCada([](TManifesto& m) { m.Assinar(); });
}

void TManifestos::Validar() {
  ParaCada([](TManifesto& m) { m.Validar(); });
}

void TManifestos::Imprimir() {
  if (fOwner->DAMDFE() == nullptr) throw EVozuMDFeException("Componente DAMDFE não associado.");
  fOwner->DAMDFE()->ImprimirDAMDFe(nullptr);
}

void TManifestos::ImprimirPDF() {
  if (fOwner->DAMDFE() == nullptr) throw EVozuMDFeException("Componente DAMDFE não associado.");
  fOwner->DAMDFE()->ImprimirDAMDFePDF(nullptr);
}

bool TManifestos::LoadFromString(const std::string& AXMLString, bool AGerarMDFe) {
  std::string texto = vero::foundation::RemoverDeclaracaoXML(
      vero::foundation::ConverteXMLtoNativeString(SemBOM(AXMLString)), true);
  static constexpr const char* kFechos[] = {"</mdfeProc>", "</MDFeProc>", "</procMDFe>"};
  while (texto.find("</MDFe>") != std::string::npos) {
    size_t fim = std::string::npos;
    for (const char* f : kFechos) {
      const size_t p = texto.find(f);
      if (p != std::string::npos) {
        fim = p + std::string_view(f).size();
        break;
      }
    }
    if (fim == std::string::npos) fim = texto.find("</MDFe>") + std::string_view("</MDFe>").size();
    std::string peca = texto.substr(0, fim);
    texto = vero::rtl::Trim(texto.substr(fim));
    TManifesto& m = Add();
    m.LerXML(peca);
    if (AGerarMDFe) m.GerarXML();
  }
  return !fItens.empty();
}

bool TManifestos::LoadFromFile(const std::string& CaminhoArquivo, bool AGerarMDFe) {
  const std::string texto = SemBOM(vero::foundation::CarregarArquivo(CaminhoArquivo));
  return CarregarDoArquivo(texto, CaminhoArquivo, [&](const std::string& t) { return LoadFromString(t, AGerarMDFe); });
}

bool TManifestos::LoadFromIni(const std::string& AIniString) {
  return IncluirDoIni(Add(), AIniString);
}

std::string TManifestos::GerarIni() const { return fItens.empty() ? std::string() : fItens.front()->GerarMDFeIni(); }

bool TManifestos::GravarXML(const std::string& PathNomeArquivo) {
  return GravarXMLDeCada(PathNomeArquivo);
}

}  // namespace vero::documents::mdfe
