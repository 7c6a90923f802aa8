#include "documents/reinf/events/vknGeradorReinf.h"

#include <random>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/core/xml/Leitor.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfException.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::reinf {

namespace {

constexpr std::string_view cQuebra = "\r\n";

std::string SoDigitos(std::string_view texto) {
  std::string r;
  for (char c : texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

void RemoverTodas(std::string& texto, std::string_view trecho) {
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p)) texto.erase(p, trecho.size());
}

int32_t SequencialSorteado() {
  static std::mt19937 gerador{std::random_device{}()};
  return std::uniform_int_distribution<int32_t>(0, 99998)(gerador);
}

bool CompletoOuPessoaFisica(TContribuinte ATipo) {
  return ATipo == TContribuinte::tcOrgaoPublico || ATipo == TContribuinte::tcPessoaFisica;
}

}  // namespace

TReinfEvento::TReinfEvento(vero::rtl::TComponent* AVozuReinf) : fVozuReinf(dynamic_cast<TVozuReinf*>(AVozuReinf)) {
  if (fVozuReinf == nullptr) throw vero::rtl::Exception("Parâmetro AVozuReinf precisa ser do tipo TVozuReinf.");
  fGerador.SetArquivoFormatoXML("");
  fGerador.Opcoes().RetirarEspacos = true;
  fGerador.Opcoes().DecimalChar = ',';
}

TReinfEvento::TReinfEvento(TVozuReinf* AVozuReinf) : TReinfEvento(static_cast<vero::rtl::TComponent*>(AVozuReinf)) {}

TReinfEvento::~TReinfEvento() = default;

bool TReinfEvento::GerarXML() {
  const TGeralConfReinf& geral = fVozuReinf->Configuracoes().Geral();
  VersaoDF = geral.VersaoDF();
  TGeradorOpcoes& o = fGerador.Opcoes();
  o.FormatoAlerta = geral.FormatoAlerta();
  o.RetirarAcentos = geral.RetirarAcentos();
  o.RetirarEspacos = geral.RetirarEspacos();
  o.IdentarXML = geral.IdentarXML();
  // A generation writes one document: what an earlier one left (or a
  // failed one left half open) goes.
  fGerador.SetArquivoFormatoXML("");
  o.NivelIdentacao = 0;
  return false;
}

bool TReinfEvento::LerArqIni(const std::string&) { return false; }

bool TReinfEvento::GerarEvento(std::string_view AElemento, std::string_view ANomeSchema, const TideContri& AIdeContri,
                               const std::function<void()>& AGrupos, bool APrefixoId) {
  TReinfEvento::GerarXML();
  try {
    Id = GerarIdEvento(vero::rtl::Now(), AIdeContri.nrInsc, Sequencial, AIdeContri.tpInsc);
    GerarCabecalho(ANomeSchema);
    fGerador.GerarGrupo(std::string(AElemento) + " id=\"" + Id + "\"");
    if (AGrupos) AGrupos();
    fGerador.GerarGrupo("/" + std::string(AElemento));
    GerarRodape();
    fXML = fGerador.ArquivoFormatoXML();
  } catch (const std::exception& e) {
    throw vero::rtl::Exception((APrefixoId ? "ID: " : "") + Id + std::string(cQuebra) + " " + e.what());
  }
  return !fXML.empty();
}

std::string TReinfEvento::GerarIdEvento(vero::rtl::TDateTime ADataHora, std::string_view ANrInsc,
                                        int32_t ASequencial, TtpInscReinf ATpInsc) const {
  if (Id.size() == 36) return Id;
  if (ASequencial == 0) ASequencial = SequencialSorteado();
  int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0, ms = 0;
  vero::rtl::DecodeDateTime(ADataHora, ano, mes, dia, hora, minuto, segundo, ms);
  // The CNPJ root is cut before the digits are taken.
  const std::string numero = CompletoOuPessoaFisica(fVozuReinf->Configuracoes().Geral().TipoContribuinte())
                                 ? SoDigitos(ANrInsc)
                                 : SoDigitos(ANrInsc.substr(0, 8));
  using vero::foundation::IntToStrZero;
  std::string r = "ID" + TpInscReinfToStr(ATpInsc) + (numero + "00000000000000").substr(0, 14);
  r += IntToStrZero(ano, 4) + IntToStrZero(mes, 2) + IntToStrZero(dia, 2) + IntToStrZero(hora, 2) +
       IntToStrZero(minuto, 2) + IntToStrZero(segundo, 2);
  // A longer number keeps its first five digits.
  r += IntToStrZero(ASequencial, 5).substr(0, 5);
  return r;
}

std::string TReinfEvento::ObterVersaoTexto() const {
  return VersaoReinfToStr(fVozuReinf->Configuracoes().Geral().VersaoDF());
}

void TReinfEvento::GerarCabecalho(std::string_view ANomeSchema) {
  const std::string ns =
      fVozuReinf->Configuracoes().Geral().URISchemas() + std::string(ANomeSchema) + "/v" + ObterVersaoTexto();
  fVozuReinf->SSL().SetNameSpaceURI(ns);
  fGerador.GerarGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?", "", false);
  fGerador.GerarGrupo("Reinf xmlns=\"" + ns + "\"");
}

void TReinfEvento::GerarRodape() { fGerador.GerarGrupo("/Reinf"); }

void TReinfEvento::GerarIdeEvento(const TIdeEvento& AIdeEvento, bool AComGrupo) {
  if (AComGrupo) fGerador.GerarGrupo("ideEvento");
  const std::string tpAmb = VozuDFeConversao::TipoAmbienteToStr(fVozuReinf->Configuracoes().WebServices().Ambiente());
  GerarCampoValor(fGerador, CampoDe(campos::kIdeEvento, "tpAmb"), TVariant(tpAmb));
  GerarCampos(fGerador, AIdeEvento, std::span(campos::kIdeEvento).subspan(1));
  if (AComGrupo) fGerador.GerarGrupo("/ideEvento");
}

void TReinfEvento::GerarIdeEvento2(const TIdeEvento2& AIdeEvento, bool AComGrupo, bool AComIndRetif) {
  if (AComGrupo) fGerador.GerarGrupo("ideEvento");
  if (AComIndRetif) GerarCampo(fGerador, CampoDe(campos::kIdeEvento2, "indRetif"), AIdeEvento);
  if (AIdeEvento.indRetif == TindRetifReinf::c2) GerarCampo(fGerador, CampoDe(campos::kIdeEvento2, "nrRecibo"), AIdeEvento);
  GerarCampo(fGerador, CampoDe(campos::kIdeEvento2, "perApur"), AIdeEvento);
  if (AComGrupo) {
    GerarIdeEvento(AIdeEvento, false);
    fGerador.GerarGrupo("/ideEvento");
  }
}

void TReinfEvento::GerarIdeEvento3(const TIdeEvento3& AIdeEvento) {
  fGerador.GerarGrupo("ideEvento");
  GerarCampo(fGerador, CampoDe(campos::kIdeEvento3, "indRetif"), AIdeEvento);
  if (AIdeEvento.indRetif == TindRetifReinf::c2) GerarCampo(fGerador, CampoDe(campos::kIdeEvento3, "nrRecibo"), AIdeEvento);
  GerarCampo(fGerador, CampoDe(campos::kIdeEvento3, "dtApuracao"), AIdeEvento);
  GerarIdeEvento(AIdeEvento, false);
  fGerador.GerarGrupo("/ideEvento");
}

void TReinfEvento::GerarIdeContri(const TideContri& AIdeContri, bool AComGrupo) {
  if (AComGrupo) fGerador.GerarGrupo("ideContri");
  GerarCampo(fGerador, CampoDe(campos::kIdeContri, "tpInsc"), static_cast<const TInscricao&>(AIdeContri));
  // Written as stored: whole for a public body, an individual or a CPF,
  // else the CNPJ root.
  TDescricaoCampo<TInscricao> nrInsc = CampoDe(campos::kIdeContri, "nrInsc");
  std::string valor = AIdeContri.nrInsc;
  if (CompletoOuPessoaFisica(fVozuReinf->Configuracoes().Geral().TipoContribuinte())) {
    nrInsc.Min = nrInsc.Max = 14;
  } else if (AIdeContri.tpInsc == TtpInscReinf::c2) {
    nrInsc.Min = nrInsc.Max = 11;
  } else {
    nrInsc.Min = nrInsc.Max = 8;
    valor = valor.substr(0, 8);
  }
  GerarCampoValor(fGerador, nrInsc, TVariant(valor));
  if (!AIdeContri.infoComplContri.natJur.empty()) {
    fGerador.GerarGrupo("infoComplContri");
    GerarCampos(fGerador, AIdeContri.infoComplContri, campos::kInfoComplContri);
    fGerador.GerarGrupo("/infoComplContri");
  }
  if (AComGrupo) fGerador.GerarGrupo("/ideContri");
}

namespace {
std::string_view NomeModo(TModoLancamentoReinf AModo) {
  switch (AModo) {
    case TModoLancamentoReinf::mlAlteracao:
      return "alteracao";
    case TModoLancamentoReinf::mlExclusao:
      return "exclusao";
    default:
      return "inclusao";
  }
}
}  // namespace

void TReinfEvento::GerarModoAbertura(TModoLancamentoReinf AModo) { fGerador.GerarGrupo(NomeModo(AModo)); }

void TReinfEvento::GerarModoFechamento(TModoLancamentoReinf AModo) {
  fGerador.GerarGrupo("/" + std::string(NomeModo(AModo)));
}

void TReinfEvento::GerarIdePeriodo(const TidePeriodo& AIdePeriodo, std::string_view ANomeGrupo) {
  fGerador.GerarGrupo(ANomeGrupo);
  GerarCampos(fGerador, AIdePeriodo, campos::kIdePeriodo);
  fGerador.GerarGrupo("/" + std::string(ANomeGrupo));
}

void TReinfEvento::AlertaLimite(int AQuantidade, int ALimite, std::string_view ATag, std::string_view ADescricao) {
  if (AQuantidade > ALimite)
    fGerador.AdicionarAlerta("", ATag, ADescricao,
                             "Número de ocorrências maior que o máximo permitido - Máximo " + std::to_string(ALimite));
}

std::string TReinfEvento::Assinar(const std::string& AXML, const std::string& ANomeEvento) {
  std::string xml = vero::foundation::ConverteXMLtoUTF8(AXML);
  XMLOriginal = xml;
  TDFeSSL& ssl = fVozuReinf->SSL();
  if (ssl.SSLCryptLib() != TSSLCryptLib::cryOpenSSL && ssl.SSLCryptLib() != TSSLCryptLib::cryWinCrypt)
    throw EVozuReinfException(
        "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib.");
  if (ssl.SSLXmlSignLib() != TSSLXmlSignLib::xsXmlSec && ssl.SSLXmlSignLib() != TSSLXmlSignLib::xsLibXml2)
    throw EVozuReinfException(
        "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib.");
  std::string assinado = ssl.Assinar(xml, "Reinf", ANomeEvento, "", "", "", "id");
  XMLAssinado = assinado;
  XMLOriginal = assinado;
  RemoverTodas(assinado, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>");
  RemoverTodas(assinado, "<?xml version=\"1.0\"?>");
  return assinado;
}

void TReinfEvento::SetXML(const std::string& AValor) {
  fXML = AValor;
  bool assinado = XmlEstaAssinado(fXML);
  bool ok = false;
  const TTipoEventoReinf tipo = StrXmlToTipoEventoReinf(ok, fXML);
  if (!assinado) {
    fXML = Assinar(fXML, TipoEventoReinfToTag(tipo));
    assinado = XmlEstaAssinado(fXML);
    // A signed text gives the Id it was signed under.
    TLeitor leitor;
    leitor.SetArquivo(fXML);
    leitor.SetGrupo(fXML);
    Id = leitor.LerAtributo("id=").AsString();
  } else if (Id.empty()) {
    TLeitor leitor;
    leitor.SetArquivo(fXML);
    leitor.SetGrupo(fXML);
    Id = leitor.LerAtributo("id=").AsString();
  }
  if (!assinado) Validar(TipoEventoReinfToSchema(tipo));
}

void TReinfEvento::Validar(TReinfSchema ASchema) {
  const TConfiguracoesReinf& conf = fVozuReinf->Configuracoes();
  const std::string nome = SchemaReinfToStr(ASchema) + "-v" + ObterVersaoTexto();
  // An event taken in already signed was never signed here: its own text
  // is the one to judge.
  const std::string& texto = XMLAssinado.empty() ? fXML : XMLAssinado;
  const std::string arquivo = vero::rtl::IncludeTrailingPathDelimiter(conf.Arquivos().PathSchemas()) + nome + ".xsd";
  std::string erro;
  if (fVozuReinf->SSL().Validar(texto, arquivo, erro)) return;
  ErroValidacao = "Falha na validação dos dados do evento: " + nome + std::string(cQuebra);
  ErroValidacaoCompleto = ErroValidacao + std::string(cQuebra) + erro;
  throw EVozuReinfException(conf.Geral().ExibirErroSchema() ? ErroValidacaoCompleto : ErroValidacao);
}

void TReinfEvento::SaveToFile(const std::string& ANomeArquivo) const {
  vero::rtl::TStringList lista;
  lista.SetText(fXML);
  lista.SaveToFile(vero::rtl::ChangeFileExt(ANomeArquivo, ".xml"));
}

}  // namespace vero::documents::reinf
