/*
 * Holds the rules behind a report's PDF folder, document name and number formats. The configured
 * folder, or the default under the program folder, is the root against which a document name
 * carrying a folder is checked, and sub-folders from the virtual hook are added only when the path
 * is read. The formatters share the decimal settings object, which supplies either a ready mask or
 * a count of decimals. A final function copies settings from one report to another, folder before
 * name, because the name is checked against the folder.
 */
#include "documents/core/dfe/VozuDFeReport.h"

#include <cmath>
#include <filesystem>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents {

namespace {

// Out-of-range counts are clamped, not refused: with a maximum of 4, 7 becomes 4 and -1 becomes 0.
int32_t Limitar(int32_t AValor, int32_t AMaximo) { return AValor < 0 ? 0 : (AValor > AMaximo ? AMaximo : AValor); }

namespace fs = std::filesystem;

// Component-wise, after "." and ".." are resolved: a name only shares a
// text prefix with the folder is not inside it ("/pdf-x" and "/pdf/").
bool DentroDaPasta(const fs::path& ANome, const fs::path& APasta) {
  const fs::path n = ANome.lexically_normal();
  fs::path r = APasta.lexically_normal();
  // A path ending in a delimiter has an empty last component, which would never match the name's
  // component at that position, so "/pdf/" is compared as "/pdf".
  if (!r.has_filename()) r = r.parent_path();  // the trailing delimiter
  auto ni = n.begin();
  for (auto ri = r.begin(); ri != r.end(); ++ri, ++ni)
    if (ni == n.end() || *ni != *ri) return false;
  // Something must remain after the folder's components, so the folder itself, given as "/pdf",
  // does not count as inside.
  return ni != n.end();
}

}  // namespace

// ---- TCasasDecimais ----

TCasasDecimais::TCasasDecimais(vero::rtl::TComponent* AOwner) : TComponent(AOwner) {}

void TCasasDecimais::SetqCom(int32_t AValue) { fqCom = Limitar(AValue, 4); }

void TCasasDecimais::SetvUnCom(int32_t AValue) { fvUnCom = Limitar(AValue, 10); }

void TCasasDecimais::SetAliquota(int32_t AValue) { fAliquota = Limitar(AValue, 4); }

// ---- TVozuDFeReport ----

TVozuDFeReport::TVozuDFeReport(vero::rtl::TComponent* AOwner)
    : TVozuComponent(AOwner),
      fSistema("VeroRevaruz - Automação Comercial"),
      fCasasDecimais(std::make_unique<TCasasDecimais>(this)),
      fExpandeLogoMarcaConfig(std::make_unique<TExpandeLogoMarcaConfig>(this)) {
  fCasasDecimais->SetName("CasasDecimais");
  fExpandeLogoMarcaConfig->SetName("ExpandeLogoMarcaConfig");
}

TVozuDFeReport::~TVozuDFeReport() {
  fCasasDecimais.reset();
  fExpandeLogoMarcaConfig.reset();
}

std::string TVozuDFeReport::PastaRaizPDF() const {
  std::string pasta = vero::rtl::Trim(fPathPDF);
  if (pasta.empty()) pasta = vero::foundation::ApplicationPath() + "pdf" + vero::rtl::PathDelim;
  return pasta;
}

std::string TVozuDFeReport::PathPDF() {
  std::string pasta = PastaRaizPDF();
  // An override may return its folder without the final delimiter, so it is put back here.
  if (fUsaSeparadorPathPDF) pasta = vero::rtl::IncludeTrailingPathDelimiter(GetSeparadorPathPDF(pasta));
  return pasta;
}

// "/out/nota.pdf" is split into the folder "/out/" and the document name "nota.pdf". A text counts
// as a file name when it has an extension. The folder is stored first, and a blank value leaves
// the current one in place.
void TVozuDFeReport::SetPathPDF(const std::string& AValue) {
  if (AValue == fPathPDF) return;
  std::string pasta = vero::rtl::Trim(AValue);
  std::string arquivo;
  if (!vero::rtl::ExtractFileExt(pasta).empty()) {
    arquivo = vero::rtl::ExtractFileName(pasta);
    pasta = vero::rtl::ExtractFilePath(pasta);
  }
  if (!pasta.empty()) fPathPDF = vero::rtl::IncludeTrailingPathDelimiter(pasta);
  if (!arquivo.empty()) SetNomeDocumento(arquivo);
}

// A caller names the document, the configuration names the folder: a folder
// in the name never moves the PDF folder. It is kept when it lies inside the
// PDF folder (a relative one is taken under it), else the name is refused.
void TVozuDFeReport::SetNomeDocumento(const std::string& AValue) {
  if (AValue == fNomeDocumento) return;
  std::string nome = vero::rtl::Trim(AValue);
  if (!vero::rtl::ExtractFilePath(nome).empty()) {
    // The check uses the root folder, not PathPDF, so a name may point to any sub-folder of it,
    // whatever GetSeparadorPathPDF would return.
    const std::string raiz = PastaRaizPDF();
    const fs::path caminho = fs::path(nome).is_absolute() ? fs::path(nome) : fs::path(raiz) / nome;
    if (!DentroDaPasta(caminho, raiz))
      throw vero::rtl::Exception("Erro ao gerar PDF. Arquivo: " + nome + " fora da pasta de PDF: " + raiz);
    // The name is stored with its full folder from here on. With the root "/pdf/", "a/nota" ends
    // up as "/pdf/a/nota.pdf", while "../nota" resolves to "/nota" and has already raised.
    nome = caminho.lexically_normal().string();
  }
  // A name that is blank or ends in a delimiter has no file part, so the previous name stays.
  if (vero::rtl::ExtractFileName(nome).empty()) return;
  if (vero::rtl::ExtractFileExt(nome).empty()) nome += ".pdf";
  fNomeDocumento = nome;
}

void TVozuDFeReport::SetNumCopias(int32_t AValue) {
  if (AValue >= 0) fNumCopias = AValue;
}

std::string TVozuDFeReport::GetSeparadorPathPDF(const std::string& aInitialPath) { return aInitialPath; }

std::string TVozuDFeReport::FormatarQuantidade(double dValor, bool dForcarDecimais) {
  double inteira;
  const double fracao = std::modf(dValor, &inteira);
  if (fracao > 0 || dForcarDecimais) {
    const TCasasDecimais& c = *fCasasDecimais;
    // With tdetMascara the stored mask is used as it is; otherwise the mask is built from the
    // count in qCom.
    return vero::foundation::FormatFloatBr(
        dValor, c.Formato() == TDetFormato::tdetMascara
                    ? c.MaskqCom()
                    : vero::foundation::FloatMask(static_cast<int16_t>(c.qCom()), true));
  }
  return vero::rtl::FloatToStr(dValor);
}

std::string TVozuDFeReport::FormatarValorUnitario(double dValor) {
  const TCasasDecimais& c = *fCasasDecimais;
  return vero::foundation::FormatFloatBr(
      dValor, c.Formato() == TDetFormato::tdetMascara
                  ? c.MaskvUnCom()
                  : vero::foundation::FloatMask(static_cast<int16_t>(c.vUnCom()), true));
}

std::string TVozuDFeReport::FormatarAliquota(double dValor) {
  const TCasasDecimais& c = *fCasasDecimais;
  return vero::foundation::FormatFloatBr(
      dValor, c.Formato() == TDetFormato::tdetMascara
                  ? c.MaskAliquota()
                  : vero::foundation::FloatMask(static_cast<int16_t>(c.Aliquota()), true));
}

std::string TVozuDFeReport::DestacarTermo(const std::string& ATexto, const std::string& ATag,
                                          const std::string& ATermo) {
  if (ATermo.empty()) return ATexto;
  // The closing tag is derived from the opening one: "<b>" gives "</b>", so the term "SP" becomes
  // "<b>SP</b>".
  const std::string fecha = vero::rtl::StringReplace(ATag, "<", "</", vero::rtl::rfReplaceAll);
  return vero::rtl::StringReplace(ATexto, ATermo, ATag + ATermo + fecha, vero::rtl::rfReplaceAll);
}

void CopiarAjustesImpressao(TVozuDFeReport& AOrigem, TVozuDFeReport& ADestino) {
  // Switched off first because the PathPDF copied next already contains the sub-folders of
  // AOrigem, and ADestino would otherwise add its own again when read.
  ADestino.SetUsaSeparadorPathPDF(false);
  ADestino.SetPathPDF(AOrigem.PathPDF());
  // Must follow SetPathPDF, since a name with a folder is checked against the folder ADestino
  // holds at that moment.
  ADestino.SetNomeDocumento(AOrigem.NomeDocumento());
  ADestino.SetImpressora(AOrigem.Impressora());
  ADestino.SetNumCopias(AOrigem.NumCopias());
  ADestino.SetMostraSetup(AOrigem.MostraSetup());
  ADestino.SetMostraPreview(AOrigem.MostraPreview());
  ADestino.SetMostraStatus(AOrigem.MostraStatus());
  ADestino.SetLogo(AOrigem.Logo());
  ADestino.SetSistema(AOrigem.Sistema());
  ADestino.SetUsuario(AOrigem.Usuario());
  ADestino.SetSite(AOrigem.Site());
  ADestino.SetEmail(AOrigem.Email());
  ADestino.SetMargemInferior(AOrigem.MargemInferior());
  ADestino.SetMargemSuperior(AOrigem.MargemSuperior());
  ADestino.SetMargemEsquerda(AOrigem.MargemEsquerda());
  ADestino.SetMargemDireita(AOrigem.MargemDireita());
  // Only the switch is copied; the logo frame's measures, the decimal settings and the scale stay
  // as ADestino has them.
  ADestino.SetExpandeLogoMarca(AOrigem.ExpandeLogoMarca());
}

}  // namespace vero::documents
