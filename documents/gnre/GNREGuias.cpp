#include "documents/gnre/GNREGuias.h"

#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/gnre/GNREGuiasIni.h"
#include "documents/gnre/GNRERetorno.h"
#include "documents/gnre/GNREXmlWriter.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/gnre/VozuGNREException.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::gnre {

namespace {

template <typename G>
void LerSecao(const vero::rtl::TMemIniFile& AIni, const char* ASecao, G& AGrupo, Tabela<G> ACampos) {
  if (AIni.SectionExists(ASecao)) LerCamposIni(AIni, ASecao, AGrupo, ACampos);
}

void LerCamposExtras(const vero::rtl::TMemIniFile& AIni, TCampoExtraCollection& ALista) {
  ALista.Clear();
  for (int n = 1;; ++n) {
    const std::string secao = "CampoExtra" + vero::rtl::IntToStr(n);
    const std::string codigo = AIni.ReadString(secao, "codigo", "FIM");
    if (codigo.empty() || codigo == "FIM") break;
    TCampoExtra& c = ALista.New()->CampoExtra;
    c.codigo = vero::rtl::StrToIntDef(codigo, 0);
    c.tipo = AIni.ReadString(secao, "tipo", "");
    c.valor = AIni.ReadString(secao, "valor", "");
  }
  if (ALista.Count() == 0 && AIni.SectionExists("CampoExtra")) {
    TCampoExtra& c = ALista.New()->CampoExtra;
    c.codigo = AIni.ReadInteger("CampoExtra", "codigo", 0);
    c.tipo = AIni.ReadString("CampoExtra", "tipo", "");
    c.valor = AIni.ReadString("CampoExtra", "valor", "");
  }
}

}  // namespace

void LerGNREIni(TGNRE& AGNRE, std::string_view AIni) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIni, ini);
  LerSecao(ini, "Emitente", AGNRE.Emitente, campos_ini::kEmitente);
  LerSecao(ini, "Complemento", AGNRE, campos_ini::kComplemento);
  LerSecao(ini, "Referencia", AGNRE, campos_ini::kReferencia);
  LerSecao(ini, "Destinatario", AGNRE.Destinatario, campos_ini::kDestinatario);
  LerCamposExtras(ini, AGNRE.camposExtras);
}

// ---- Guia ----

Guia::Guia(TVozuGNRE& AOwner) : fOwner(AOwner) {
  fGNRE = std::make_unique<TGNRE>();
  fGNREW = std::make_unique<TGNREW>(*fGNRE);
  fGNRER = std::make_unique<TGNRER>(fGNRE.get());
}

Guia::~Guia() {
  fGNREW.reset();
  fGNRER.reset();
  fGNRE.reset();
}

TConfiguracoesGNRE& Guia::Conf() const { return fOwner.Configuracoes(); }

void Guia::SetXMLOriginal(const std::string& AValue) {
  fXMLOriginal = AValue;
  fXMLAssinado = XmlEstaAssinado(fXMLOriginal) ? fXMLOriginal : std::string();
}

const std::string& Guia::XMLAssinado() {
  if (fXMLAssinado.empty()) PrepararEnvio();
  return fXMLAssinado;
}

bool Guia::LoadFromIni(std::string_view AIni) {
  LerGNREIni(*fGNRE, AIni);
  GerarXML();
  return true;
}

std::string Guia::GerarXML() {
  const std::string idAnterior = fGNRE->IdentificadorGuia;
  TConfiguracoesGNRE& conf = Conf();
  TGeradorOpcoes& opcoes = fGNREW->Gerador().Opcoes();
  opcoes.FormatoAlerta = conf.Geral().FormatoAlerta();
  opcoes.RetirarAcentos = conf.Geral().RetirarAcentos();
  opcoes.RetirarEspacos = conf.Geral().RetirarEspacos();
  opcoes.IdentarXML = conf.Geral().IdentarXML();
  fGNREW->VersaoDF = conf.Geral().VersaoDF();
  vero::foundation::ConfigTimeZone().Assign(conf.WebServices().TimeZoneConf());

  fGNREW->GerarXml();
  SetXMLOriginal(fGNREW->Gerador().ArquivoFormatoXML());

  if (!fNomeArq.empty() && fGNRE->IdentificadorGuia != idAnterior)
    fNomeArq = CalcularNomeArquivoCompleto("", vero::rtl::ExtractFilePath(fNomeArq));
  fAlertas = fGNREW->Gerador().ListaDeAlertas().Text();

  if (conf.Arquivos().Salvar()) Salvar(fXMLOriginal);
  return fXMLOriginal;
}

// Under the stored name, else the calculated one, which is not kept.
void Guia::Salvar(const std::string& AXML) {
  fOwner.GravarArquivo(fNomeArq.empty() ? CalcularNomeArquivoCompleto() : fNomeArq, AXML);
}

bool Guia::GravarXML(const std::string& NomeArquivo, const std::string& PathArquivo) {
  if (fXMLOriginal.empty()) GerarXML();
  fNomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  return fOwner.GravarArquivo(fNomeArq, fXMLOriginal, "", true);
}

void Guia::PrepararEnvio() {
  fOwner.SSL().ValidarCNPJCertificado(fGNRE->Emitente.id);
  fXMLAssinado = vero::foundation::ConverteXMLtoUTF8(GerarXML());
  fXMLOriginal = fXMLAssinado;
  TArquivosConfGNRE& arquivos = Conf().Arquivos();
  if (arquivos.Salvar() && !arquivos.SalvarApenasGNREProcessadas()) Salvar(fXMLAssinado);
}

std::string Guia::CalcularNomeArquivo() const {
  const std::string digitos = vero::foundation::OnlyNumber(fGNRE->IdentificadorGuia);
  if (digitos.empty()) throw EVozuGNREException("ID Inválido. Impossível Salvar XML");
  return digitos + "-gnre.xml";
}

std::string Guia::CalcularPathArquivo() const {
  TArquivosConfGNRE& arquivos = Conf().Arquivos();
  const vero::rtl::TDateTime data = arquivos.EmissaoPathGNRE() ? fGNRE->dataVencimento : vero::rtl::Now();
  return vero::rtl::IncludeTrailingPathDelimiter(
      arquivos.GetPathGNRE(data, fGNRE->Emitente.id, fGNRE->Emitente.IE));
}

std::string Guia::CalcularNomeArquivoCompleto(std::string NomeArquivo, std::string PathArquivo) const {
  if (NomeArquivo.empty()) NomeArquivo = CalcularNomeArquivo();
  PathArquivo = PathArquivo.empty() ? CalcularPathArquivo() : vero::rtl::IncludeTrailingPathDelimiter(PathArquivo);
  return PathArquivo + NomeArquivo;
}

void Guia::Imprimir() {
  TVozuGNREGuiaClass* impressao = fOwner.GNREGuia();
  if (impressao == nullptr) throw EVozuGNREException("Componente FGNREGuia não associado.");
  impressao->Imprimir(nullptr);
}

// ---- TGuias ----

TGuias::TGuias(vero::rtl::TComponent* AOwner) : fOwner(dynamic_cast<TVozuGNRE*>(AOwner)) {
  if (fOwner == nullptr) throw EVozuGNREException("AOwner deve ser do tipo TVozuGNRE");
}

// Asked of the owner each time: its configuration is made on first use.
TConfiguracoesGNRE& TGuias::Configuracoes() const { return fOwner->Configuracoes(); }

Guia* TGuias::Add() {
  auto* item = new Guia(*fOwner);
  fItens.Add(item);
  return item;
}

void TGuias::GerarGNRE() {
  for (int i = 0; i < Count(); ++i) Items(i)->GerarXML();
}

// A guide the text could not fill is not left in the list to be sent.
bool TGuias::LoadFromIni(std::string_view AIni) {
  Guia* guia = Add();
  try {
    guia->LoadFromIni(AIni);
  } catch (...) {
    fItens.Delete(Count() - 1);
    throw;
  }
  return Count() > 0;
}

}  // namespace vero::documents::gnre
