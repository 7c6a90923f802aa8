#pragma once
// The file branch of the document configuration tree: where generated and
// downloaded documents and events are saved, where the schemas are, which
// file holds the service addresses, and the folder of one saved file built
// from the document's data in an order the user may choose.

#include <cstddef>
#include <string>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ConfiguracoesRamo.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents {

enum class TTagOrdenacaoPath { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };

class TOrdenacaoPathItem {
 public:
  explicit TOrdenacaoPathItem(TTagOrdenacaoPath AItem = TTagOrdenacaoPath::opNenhum) : fItem(AItem) {}
  TTagOrdenacaoPath Item() const { return fItem; }
  void SetItem(TTagOrdenacaoPath AValue) { fItem = AValue; }
  // "(nenhum)", "CNPJ", "Modelo", "Data", "Literal", "IE".
  std::string GetDisplayName() const;
  void Assign(const TOrdenacaoPathItem& Source) { fItem = Source.fItem; }

 private:
  TTagOrdenacaoPath fItem;
};

// The order of the folder parts; empty: GetPath fills it from the flags.
class TOrdenacaoPath {
 public:
  int Count() const { return static_cast<int>(fItens.size()); }
  TOrdenacaoPathItem& Items(int AIndex);
  const TOrdenacaoPathItem& Items(int AIndex) const;
  TOrdenacaoPathItem& Add();
  TOrdenacaoPathItem& Add(TTagOrdenacaoPath AItem);
  void Clear() { fItens.clear(); }

 private:
  std::vector<TOrdenacaoPathItem> fItens;
};

class TDownloadConf {
 public:
  const std::string& PathDownload() const { return fPathDownload; }
  void SetPathDownload(const std::string& AValue) { fPathDownload = AValue; }
  bool SepararPorNome() const { return fSepararPorNome; }
  void SetSepararPorNome(bool AValue) { fSepararPorNome = AValue; }
  void Assign(const TDownloadConf& Source);

 private:
  std::string fPathDownload;
  bool fSepararPorNome = false;
};

// One of a family's own file settings: its INI key and its member, a flag
// or a text. A family keeps them in one table, walked in its order to copy,
// write and read them.
template <typename TConf>
struct TCampoArquivos {
  const char* Chave;
  bool TConf::*Logico;
  std::string TConf::*Texto;
};

template <typename TConf, std::size_t N>
void CopiarCampos(TConf& ADestino, const TConf& AOrigem, const TCampoArquivos<TConf> (&ACampos)[N]) {
  for (const TCampoArquivos<TConf>& c : ACampos) {
    if (c.Logico != nullptr)
      ADestino.*c.Logico = AOrigem.*c.Logico;
    else
      ADestino.*c.Texto = AOrigem.*c.Texto;
  }
}

template <typename TConf, std::size_t N>
void GravarCampos(const TConf& AConf, vero::rtl::TCustomIniFile& AIni, const std::string& ASecao,
                  const TCampoArquivos<TConf> (&ACampos)[N]) {
  for (const TCampoArquivos<TConf>& c : ACampos) {
    if (c.Logico != nullptr)
      AIni.WriteBool(ASecao, c.Chave, AConf.*c.Logico);
    else
      AIni.WriteString(ASecao, c.Chave, AConf.*c.Texto);
  }
}

// A missing key keeps the current value.
template <typename TConf, std::size_t N>
void LerCampos(TConf& AConf, const vero::rtl::TCustomIniFile& AIni, const std::string& ASecao,
               const TCampoArquivos<TConf> (&ACampos)[N]) {
  for (const TCampoArquivos<TConf>& c : ACampos) {
    if (c.Logico != nullptr)
      AConf.*c.Logico = AIni.ReadBool(ASecao, c.Chave, AConf.*c.Logico);
    else
      AConf.*c.Texto = AIni.ReadString(ASecao, c.Chave, AConf.*c.Texto);
  }
}

class TArquivosConf : public TDFeConfBranch {
 public:
  explicit TArquivosConf(TConfiguracoes* AConfiguracoes);
  ~TArquivosConf() override;

  virtual void Assign(const TArquivosConf& Source);
  virtual void GravarIni(vero::rtl::TCustomIniFile& AIni) const;
  virtual void LerIni(const vero::rtl::TCustomIniFile& AIni);
  // The folder for one saved file (created when missing): the base (APath,
  // or PathSalvar) and the parts OrdenacaoPath names. Raises EInOutError when
  // the folder cannot be made.
  virtual std::string GetPath(const std::string& APath, const std::string& ALiteral, const std::string& CNPJ = "",
                              const std::string& IE = "", vero::rtl::TDateTime Data = 0,
                              const std::string& ModeloDescr = "");
  // Folders of downloaded documents ("Down") and downloaded events ("Evento").
  std::string GetPathDownload(const std::string& xNome = "", const std::string& CNPJ = "",
                              const std::string& IE = "", vero::rtl::TDateTime Data = 0);
  std::string GetPathEvento(VozuDFeConversao::TVozuTipoEvento tipoEvento, const std::string& xNome = "",
                            const std::string& CNPJ = "", const std::string& IE = "", vero::rtl::TDateTime Data = 0);

  // Read: an empty value under a component becomes the program folder plus
  // "Docs" (PathSchemas: "Schemas"); returned trimmed, with a delimiter.
  std::string PathSalvar() const;
  void SetPathSalvar(const std::string& AValue) { fPathSalvar = AValue; }
  std::string PathSchemas() const;
  void SetPathSchemas(const std::string& AValue) { fPathSchemas = AValue; }
  // Read: an empty value under a component becomes the program folder plus
  // the family's service resource name and ".ini".
  std::string IniServicos() const;
  void SetIniServicos(const std::string& AValue) { fIniServicos = AValue; }
  bool Salvar() const { return fSalvar; }
  void SetSalvar(bool AValue) { fSalvar = AValue; }
  bool AdicionarLiteral() const { return fAdicionarLiteral; }
  void SetAdicionarLiteral(bool AValue) { fAdicionarLiteral = AValue; }
  bool SepararPorCNPJ() const { return fSepararPorCNPJ; }
  void SetSepararPorCNPJ(bool AValue) { fSepararPorCNPJ = AValue; }
  bool SepararPorIE() const { return fSepararPorIE; }
  void SetSepararPorIE(bool AValue) { fSepararPorIE = AValue; }
  bool SepararPorModelo() const { return fSepararPorModelo; }
  void SetSepararPorModelo(bool AValue) { fSepararPorModelo = AValue; }
  TOrdenacaoPath& OrdenacaoPath() { return fOrdenacaoPath; }
  const TOrdenacaoPath& OrdenacaoPath() const { return fOrdenacaoPath; }
  bool SepararPorAno() const { return fSepararPorAno; }
  void SetSepararPorAno(bool AValue) { fSepararPorAno = AValue; }
  bool SepararPorMes() const { return fSepararPorMes; }
  // False also clears SepararPorDia.
  void SetSepararPorMes(bool AValue);
  bool SepararPorDia() const { return fSepararPorDia; }
  // True also sets SepararPorMes.
  void SetSepararPorDia(bool AValue);
  TDownloadConf& DownloadDFe() { return fDownloadDFe; }
  const TDownloadConf& DownloadDFe() const { return fDownloadDFe; }

 protected:
  // A family's events folder: GetPath of APathEvento, with the event's
  // description below it when AdicionarLiteral; created when missing.
  std::string PastaEventos(const std::string& APathEvento, VozuDFeConversao::TVozuTipoEvento tipoEvento,
                           const std::string& CNPJ, const std::string& IE, vero::rtl::TDateTime Data);

 private:
  std::string LerPasta(std::string& AValor, const char* ASubPasta) const;

  // The reading rules store the program-folder defaults on first read.
  mutable std::string fPathSalvar;
  mutable std::string fPathSchemas;
  mutable std::string fIniServicos;
  bool fSalvar = true;
  bool fAdicionarLiteral = false;
  bool fSepararPorCNPJ = false;
  bool fSepararPorIE = false;
  bool fSepararPorModelo = false;
  TOrdenacaoPath fOrdenacaoPath;
  bool fSepararPorAno = false;
  bool fSepararPorMes = false;
  bool fSepararPorDia = false;
  TDownloadConf fDownloadDFe;
};

}  // namespace vero::documents
