/*
 * Holds the NF-e settings, copies them between configurations, stores them in an INI file and
 * builds folder paths from them. TConfiguracoesNFe makes sure the service table is registered,
 * points the web services at it, and supplies the NF-e versions of the general and file settings
 * through its two factory overrides. In both settings classes, Assign, GravarIni and LerIni run
 * the base class step first and then handle their own fields. General settings are listed by hand
 * in each of those methods, while file settings are driven by the one table kCampos.
 */
#include "documents/nfe/VozuNFeConfiguracoes.h"

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/vknConversao.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

// The built-in table (VozuNFeServicosRecurso.cpp, made by the build from
// recursos/VozuNFeServicos.ini).
extern const char* const cTextoServicosNFe;

namespace {

using vero::rtl::TCustomIniFile;

constexpr const char* cSecaoNFe = "NFe";
// Marks a CSC written enciphered; a value without it was written in the
// clear (by hand, or by an older program) and is taken as it is.
constexpr std::string_view cMarcaCifrado = "{CIF}";

// Enum settings are saved as these numbers, so reordering an enum's values changes the meaning of
// INI files already written.
template <typename E>
int Ordinal(E v) {
  return static_cast<int>(v);
}

// Accepts a saved number only from 0 to AUltimo; a missing key or an out-of-range number such as
// -1 keeps AAtual. AUltimo must be the enum's highest value: one added after it would be saved but
// ignored on the next load.
template <typename E>
E LerOrdinal(const TCustomIniFile& AIni, const char* AChave, E AAtual, E AUltimo) {
  const int v = AIni.ReadInteger(cSecaoNFe, AChave, Ordinal(AAtual));
  return v >= 0 && v <= Ordinal(AUltimo) ? static_cast<E>(v) : AAtual;
}

// An empty CSC is written as empty text, without the marker. Otherwise the enciphered bytes are
// turned into hex, which keeps them printable on one INI line.
std::string CifrarCSC(const std::string& ACSC, const std::string& AChave) {
  if (ACSC.empty()) return {};
  return std::string(cMarcaCifrado) + vero::foundation::AsciiToHex(vero::foundation::StrCrypt(ACSC, AChave));
}

std::string DecifrarCSC(const std::string& ATexto, const std::string& AChave) {
  // The marker counts only at the very start of the text.
  if (ATexto.rfind(cMarcaCifrado, 0) != 0) return ATexto;
  const std::string hex = ATexto.substr(cMarcaCifrado.size());
  // Hex digits come in pairs, so an odd count or a foreign character means a damaged value, which
  // is read as no CSC.
  if (hex.size() % 2 != 0 || !vero::foundation::TextoEhHexa(hex)) return {};
  // The same StrCrypt call serves both directions, so reading back needs the key used for writing.
  return vero::foundation::StrCrypt(vero::foundation::HexToAscii(hex), AChave);
}

}  // namespace

void RegistrarRecursoServicosNFe() {
  // The check lets every configuration object call this; a table already registered under the name
  // stays in place.
  if (!RecursoExiste(cNomeRecursoServicosNFe)) RegistrarRecurso(cNomeRecursoServicosNFe, cTextoServicosNFe);
}

// ---- TGeralConfNFe ----

TGeralConfNFe::TGeralConfNFe(TConfiguracoes* AConfiguracoes) : TGeralConf(AConfiguracoes) {
  SetModeloDF(TvknModeloDF::moNFe);
}

void TGeralConfNFe::SetModeloDF(TvknModeloDF AValue) {
  fModeloDF = AValue;
  // The code is derived from the model's text, with 55 as the fallback when that text is not a
  // number.
  fModeloDFCodigo = vero::rtl::StrToIntDef(vknConversaoNFe::ModeloDFToStr(AValue), 55);
}

void TGeralConfNFe::SetIdCSC(const std::string& AValue) {
  // An equal value leaves at once, which also lets an unset, empty id stay empty when LerIni
  // passes it back. Past this point "1" becomes "000001" and empty text becomes "000000".
  if (AValue == fIdCSC) return;
  fIdCSC = vero::foundation::IntToStrZero(vero::rtl::StrToIntDef(vero::rtl::Trim(AValue), 0), 6);
}

void TGeralConfNFe::SetCSC(const std::string& AValue) {
  if (AValue == fCSC) return;
  fCSC = vero::rtl::Trim(AValue);
}

void TGeralConfNFe::Assign(const TGeralConf& Source) {
  TGeralConf::Assign(Source);
  const auto* origem = dynamic_cast<const TGeralConfNFe*>(&Source);
  // A source of another family contributes only the base settings.
  if (origem == nullptr) return;
  SetModeloDF(origem->fModeloDF);
  fVersaoDF = origem->fVersaoDF;
  fAtualizarXMLCancelado = origem->fAtualizarXMLCancelado;
  // Copied directly, since SetIdCSC would turn an empty source id into "000000" when this object
  // already had one.
  fIdCSC = origem->fIdCSC;
  fCSC = origem->fCSC;
  fVersaoQRCode = origem->fVersaoQRCode;
  fCamposFatObrigatorios = origem->fCamposFatObrigatorios;
  fForcarGerarTagRejeicao938 = origem->fForcarGerarTagRejeicao938;
  fForcarGerarTagRejeicao906 = origem->fForcarGerarTagRejeicao906;
}

void TGeralConfNFe::GravarIni(TCustomIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  AIni.WriteString(cSecaoNFe, "IdCSC", fIdCSC);
  AIni.WriteString(cSecaoNFe, "CSC", CifrarCSC(fCSC, Configuracoes().ChaveCifraIni()));
  AIni.WriteInteger(cSecaoNFe, "ModeloDF", Ordinal(fModeloDF));
  AIni.WriteInteger(cSecaoNFe, "VersaoDF", Ordinal(fVersaoDF));
  AIni.WriteBool(cSecaoNFe, "AtualizarXMLCancelado", fAtualizarXMLCancelado);
  AIni.WriteInteger(cSecaoNFe, "VersaoQRCode", Ordinal(fVersaoQRCode));
  AIni.WriteBool(cSecaoNFe, "CamposFatObrigatorios", fCamposFatObrigatorios);
  // This key holds the 938 switch under a different name; LerIni must use the same spelling.
  AIni.WriteInteger(cSecaoNFe, "TagNT2018005", Ordinal(fForcarGerarTagRejeicao938));
  AIni.WriteInteger(cSecaoNFe, "ForcarGerarTagRejeicao906", Ordinal(fForcarGerarTagRejeicao906));
}

void TGeralConfNFe::LerIni(const TCustomIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  SetIdCSC(AIni.ReadString(cSecaoNFe, "IdCSC", fIdCSC));
  const std::string csc = AIni.ReadString(cSecaoNFe, "CSC", "");
  // A missing key keeps the current CSC, while a key present with an empty or undecodable value
  // clears it.
  if (AIni.ValueExists(cSecaoNFe, "CSC")) SetCSC(DecifrarCSC(csc, Configuracoes().ChaveCifraIni()));
  SetModeloDF(LerOrdinal(AIni, "ModeloDF", fModeloDF, TvknModeloDF::moNFCe));
  SetVersaoDF(LerOrdinal(AIni, "VersaoDF", fVersaoDF, TvknVersaoDF::ve400));
  fAtualizarXMLCancelado = AIni.ReadBool(cSecaoNFe, "AtualizarXMLCancelado", fAtualizarXMLCancelado);
  fVersaoQRCode = LerOrdinal(AIni, "VersaoQRCode", fVersaoQRCode, TvknVersaoQrCode::veqr300);
  fCamposFatObrigatorios = AIni.ReadBool(cSecaoNFe, "CamposFatObrigatorios", fCamposFatObrigatorios);
  fForcarGerarTagRejeicao938 = LerOrdinal(AIni, "TagNT2018005", fForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtSempre);
  fForcarGerarTagRejeicao906 =
      LerOrdinal(AIni, "ForcarGerarTagRejeicao906", fForcarGerarTagRejeicao906, TForcarGeracaoTag::fgtSempre);
}

// ---- TArquivosConfNFe ----

TArquivosConfNFe::TArquivosConfNFe(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

// Each row names an INI key and fills exactly one of two member pointers, the first for a switch
// and the second for a path. A new setting added here is copied, saved and loaded without touching
// the methods below, but the array size in the header must grow with it.
const TCampoArquivos<TArquivosConfNFe> TArquivosConfNFe::kCampos[] = {
    {"SalvarEvento", &TArquivosConfNFe::fSalvarEvento, nullptr},
    {"SalvarApenasNFeProcessadas", &TArquivosConfNFe::fSalvarApenasNFeProcessadas, nullptr},
    {"EmissaoPathNFe", &TArquivosConfNFe::fEmissaoPathNFe, nullptr},
    {"NormatizarMunicipios", &TArquivosConfNFe::fNormatizarMunicipios, nullptr},
    {"PathNFe", nullptr, &TArquivosConfNFe::fPathNFe},
    {"PathInu", nullptr, &TArquivosConfNFe::fPathInu},
    {"PathEvento", nullptr, &TArquivosConfNFe::fPathEvento},
    {"PathArquivoMunicipios", nullptr, &TArquivosConfNFe::fPathArquivoMunicipios},
};

void TArquivosConfNFe::Assign(const TArquivosConf& Source) {
  TArquivosConf::Assign(Source);
  const auto* origem = dynamic_cast<const TArquivosConfNFe*>(&Source);
  if (origem == nullptr) return;
  CopiarCampos(*this, *origem, kCampos);
}

void TArquivosConfNFe::GravarIni(TCustomIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  GravarCampos(*this, AIni, cSecaoNFe, kCampos);
}

void TArquivosConfNFe::LerIni(const TCustomIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  LerCampos(*this, AIni, cSecaoNFe, kCampos);
}

std::string TArquivosConfNFe::GetPathNFe(vero::rtl::TDateTime Data, const std::string& CNPJ, const std::string& IE,
                                         int32_t Modelo) {
  std::string literal;
  if (Modelo == 0) {
    TVozuDFe* dfe = Configuracoes().DFe();
    // Without an owning component there is no model to ask, so the folder name falls back to
    // "NFe".
    literal = dfe != nullptr ? dfe->ObterNomeModeloDFe() : "NFe";
  } else if (Modelo == 55) {
    literal = "NFe";
  } else if (Modelo == 65) {
    literal = "NFCe";
  }
  // Any other model code arrives here with an empty literal, which is passed both as the folder
  // literal and as the model text.
  return GetPath(fPathNFe, literal, CNPJ, IE, Data, literal);
}

std::string TArquivosConfNFe::GetPathInu(const std::string& CNPJ, const std::string& IE, const std::string& Modelo) {
  // Passes 0 as the date, since callers have no way to give one for voidings.
  return GetPath(fPathInu, "Inu", CNPJ, IE, 0, Modelo);
}

std::string TArquivosConfNFe::GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& CNPJ,
                                            const std::string& IE, vero::rtl::TDateTime Data) {
  return PastaEventos(fPathEvento, tipoEvento, CNPJ, IE, Data);
}

// ---- TConfiguracoesNFe ----

TConfiguracoesNFe::TConfiguracoesNFe(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoNFe);
  RegistrarRecursoServicosNFe();
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicosNFe);
}

// Geral() casts to TGeralConfNFe without a check, so this must return that type or one derived
// from it.
std::unique_ptr<TGeralConf> TConfiguracoesNFe::CreateGeralConf() { return std::make_unique<TGeralConfNFe>(this); }

// The unchecked cast in Arquivos() relies on this type in the same way.
std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CreateArquivosConf() {
  return std::make_unique<TArquivosConfNFe>(this);
}

}  // namespace vero::documents::nfe
