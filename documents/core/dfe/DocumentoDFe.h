#pragma once
// What the entries of the document lists (notes, conhecimentos, manifests)
// keep alike, and the list that owns them: the XML as built or read and as
// signed, the writer's alerts, the validation texts and the file the entry
// came from or went to. Each family adds its model, converters and rules.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents {

class TSignature;
class TVozuDFe;

// The text without a leading UTF-8 byte-order mark.
std::string SemBOM(const std::string& ATexto);
// The reference, digest, signature and certificate of a signed text.
void LerPartesAssinatura(const std::string& AAssinado, TSignature& ASignature);
// The text put at the start of a stream emptied of its state flags.
void GravarTextoNoStream(std::ostream& AStream, const std::string& ATexto);

// Mails the document's XML, named ANomeXML, with the attachments given and,
// when AGerarPDF is set, the PDF file it returns; a PDF not to be kept is
// deleted whether the mail went or not.
void EnviarDocumentoPorEmail(TVozuDFe& ADFe, std::istream& AXML, const std::string& ANomeXML,
                             const std::function<std::string()>& AGerarPDF, const std::string& sPara,
                             const std::string& sAssunto, const vero::rtl::TStringList* sMensagem,
                             const vero::rtl::TStringList* sCC, const vero::rtl::TStringList* Anexos,
                             const vero::rtl::TStringList* sReplyTo, bool ManterPDFSalvo,
                             const vero::rtl::TStringList* sBCC);

// The name as given when it holds a folder; else in the folder given, or
// in the one the document calculates. The name defaults to the calculated.
template <typename FNome, typename FPasta>
std::string NomeArquivoCompleto(std::string NomeArquivo, std::string PathArquivo, FNome ANome, FPasta APasta) {
  if (NomeArquivo.empty()) NomeArquivo = ANome();
  if (!vero::rtl::ExtractFilePath(NomeArquivo).empty()) return NomeArquivo;
  PathArquivo = PathArquivo.empty() ? APasta() : vero::rtl::IncludeTrailingPathDelimiter(PathArquivo);
  return PathArquivo + NomeArquivo;
}

// The writer settings every family takes from its configuration, the time
// zone included.
template <typename TWriter, typename TConf>
void ConfigurarGerador(TWriter& AWriter, TConf& AConf);

class TDocumentoDFe {
 public:
  const std::string& XMLOriginal() const { return fXMLOriginal; }
  // Kept as UTF-8; a text that carries a signature is the signed one too.
  void SetXMLOriginal(const std::string& AValue);
  const std::string& Alertas() const { return fAlertas; }
  const std::string& ErroValidacao() const { return fErroValidacao; }
  const std::string& ErroValidacaoCompleto() const { return fErroValidacaoCompleto; }
  const std::string& NomeArq() const { return fNomeArq; }
  void SetNomeArq(const std::string& AValue) { fNomeArq = AValue; }

 protected:
  TDocumentoDFe() = default;
  ~TDocumentoDFe() = default;

  std::string fXMLOriginal, fXMLAssinado, fAlertas;
  std::string fErroValidacao, fErroValidacaoCompleto;
  std::string fNomeArq;
};

template <typename TItem>
class TListaDFe {
 public:
  TItem& Items(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(fItens.size()); }
  void Clear() { fItens.clear(); }

 protected:
  TListaDFe() = default;
  ~TListaDFe() = default;

  template <typename F>
  void ParaCada(F AFazer) {
    for (auto& item : fItens) AFazer(*item);
  }
  // ACarregar reads the file's text into new entries, which then carry the
  // file's name.
  template <typename FCarregar>
  bool CarregarDoArquivo(const std::string& ATexto, const std::string& CaminhoArquivo, FCarregar ACarregar) {
    const int antes = Count();
    const bool ok = ACarregar(ATexto);
    if (ok)
      for (int i = antes; i < Count(); ++i) Items(i).SetNomeArq(CaminhoArquivo);
    return ok;
  }
  // ANovo, the last entry, fills from the INI; one the INI could not fill is
  // not left in the list to be sent.
  bool IncluirDoIni(TItem& ANovo, const std::string& AIniString) {
    try {
      ANovo.LerArqIni(AIniString);
    } catch (...) {
      fItens.pop_back();
      throw;
    }
    return Count() > 0;
  }
  bool GravarXMLDeCada(const std::string& PathNomeArquivo) {
    const std::string nome = vero::rtl::ExtractFileName(PathNomeArquivo);
    const std::string pasta = vero::rtl::ExtractFilePath(PathNomeArquivo);
    for (auto& item : fItens)
      if (!item->GravarXML(nome, pasta)) return false;
    return true;
  }

  std::vector<std::unique_ptr<TItem>> fItens;
};

template <typename TWriter, typename TConf>
void ConfigurarGerador(TWriter& AWriter, TConf& AConf) {
  auto& o = AWriter.Opcoes();
  o.FormatoAlerta = AConf.Geral().FormatoAlerta();
  o.RetirarAcentos = AConf.Geral().RetirarAcentos();
  o.RetirarEspacos = AConf.Geral().RetirarEspacos();
  o.IdentarXML = AConf.Geral().IdentarXML();
  o.QuebraLinha = AConf.WebServices().QuebradeLinha();
  o.NormatizarMunicipios = AConf.Arquivos().NormatizarMunicipios();
  o.PathArquivoMunicipios = AConf.Arquivos().PathArquivoMunicipios();
  vero::foundation::ConfigTimeZone().Assign(AConf.WebServices().TimeZoneConf());
  AWriter.IdCSRT = AConf.RespTec().IdCSRT();
  AWriter.CSRT = AConf.RespTec().CSRT();
}

}  // namespace vero::documents
