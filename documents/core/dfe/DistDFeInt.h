#pragma once
// The distribution request (distDFeInt: next entries after a number, one
// entry by number, or one document by key) and its answer, whose docZip
// entries are decoded into a summary, an event summary or a processed event
// with a proposed folder and file name. Family-neutral: the family tag
// ("NFe", "CTe", "MDFe") names the elements.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/VozuDFeConversao.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {

class TVozuDFe;

class TDistDFeInt {
 public:
  TDistDFeInt(std::string AVersao, std::string ANameSpace, std::string ATagGrupoMsg, std::string ATagConsChDFe,
              std::string ATagChDFe, bool AGerarcUFAutor);
  // CNPJCPF is left with its letters and digits only.
  void GerarXML(std::string& AXML);

  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  int32_t cUFAutor = 0;
  std::string CNPJCPF, ultNSU, NSU, chDFe;
  std::string Versao, NameSpace, TagGrupoMsg, TagConsChDFe, TagChDFe;
  bool GerarcUFAutor = true;
};

class TresDFe {
 public:
  std::string chDFe, CNPJCPF, xNome, IE;
  vero::rtl::TDateTime dhEmi = 0;
  VozuDFeConversao::TTipoNFe tpNF = VozuDFeConversao::TTipoNFe::tnEntrada;
  double vNF = 0;
  std::string digVal;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt;
  VozuDFeConversao::TSituacaoDFe cSitDFe = VozuDFeConversao::TSituacaoDFe::snAutorizado;
};

class TresEvento {
 public:
  int32_t cOrgao = 0;
  std::string CNPJCPF, chDFe;
  vero::rtl::TDateTime dhEvento = 0;
  VozuDFeConversao::TVozuTipoEvento tpEvento = VozuDFeConversao::TVozuTipoEvento::teNaoMapeado;
  int16_t nSeqEvento = 0;
  std::string xEvento;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt;
};

class TDetEventoCTe {
 public:
  std::string chCTe;
  VozuDFeConversao::TModal modal = VozuDFeConversao::TModal{};
  vero::rtl::TDateTime dhEmi = 0;
  std::string nProt;
  vero::rtl::TDateTime dhRecbto = 0;
};

class TDetEventoEmit {
 public:
  std::string CNPJ, IE, xNome;
};

class TitensAverbadosCollectionItem {
 public:
  vero::rtl::TDateTime dhEmbarque = 0, dhAverbacao = 0;
  std::string nDue;
  int32_t nItem = 0, nItemDue = 0;
  double qItem = 0;
  int32_t motAlteracao = 0;
};

class TprocEvento_DetEvento {
 public:
  std::string versao, descEvento, nProt, xJust, xCorrecao;
  int32_t tpAutor = 0;
  std::string verAplic;
  TDetEventoCTe CTe;
  TDetEventoEmit emit;
  std::vector<TitensAverbadosCollectionItem> itensAverbados;
};

class TprocEvento_RetInfEvento {
 public:
  std::string Id;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cOrgao = 0, cStat = 0;
  std::string xMotivo, chDFe;
  VozuDFeConversao::TVozuTipoEvento tpEvento = VozuDFeConversao::TVozuTipoEvento::teNaoMapeado;
  std::string xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest;
  vero::rtl::TDateTime dhRegEvento = 0;
  std::string nProt;
};

class TprocEvento {
 public:
  std::string Id;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string CNPJCPF, chDFe;
  vero::rtl::TDateTime dhEvento = 0;
  VozuDFeConversao::TVozuTipoEvento tpEvento = VozuDFeConversao::TVozuTipoEvento::teNaoMapeado;
  int32_t nSeqEvento = 0;
  std::string verEvento;
  TprocEvento_DetEvento detEvento;
  TprocEvento_RetInfEvento RetInfEvento;
};

class TdocZipCollectionItem {
 public:
  std::string NSU;
  VozuDFeConversao::TSchemaDFe schema = VozuDFeConversao::TSchemaDFe::schresNFe;
  std::string InfZip;
  TresDFe resDFe;
  TresEvento resEvento;
  TprocEvento procEvento;
  // The decoded document, with an XML declaration.
  std::string XML;
  // The proposed folder and file name joined with the platform's delimiter.
  std::string NomeArq;
  // The schema attribute as it came.
  std::string SchemaTexto;
  // Why the entry could not be read (its Base64, its compression, its XML,
  // its schema, or a part a rule needs); empty when it was. An entry that
  // was not read keeps NSU, the schema and InfZip as they came and nothing
  // else, so that no document of an answer is lost.
  std::string Erro;
};

class TdocZipCollection {
 public:
  TdocZipCollectionItem& New();
  TdocZipCollectionItem& Items(int AIndex) { return *fItens.at(static_cast<size_t>(AIndex)); }
  const TdocZipCollectionItem& Items(int AIndex) const { return *fItens.at(static_cast<size_t>(AIndex)); }
  int Count() const { return static_cast<int>(fItens.size()); }
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<TdocZipCollectionItem>> fItens;
};

class TRetDistDFeInt {
 public:
  // AOwner's file settings give the proposed folders; without one none is
  // proposed.
  TRetDistDFeInt(TVozuDFe* AOwner, std::string ATagDFe);
  void LerArquivo(const std::string& ANomeArquivo);
  // False for an empty or unreadable answer (what was read before stays),
  // and when an entry could not be read: that entry is listed with its
  // Erro, and every other entry is read.
  bool LerXml();

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  vero::rtl::TDateTime dhResp = 0;
  std::string ultNSU, maxNSU;
  TdocZipCollection docZip;
  std::string TagDFe;
  std::string XmlRetorno;

  // The proposed folder and file name of a decoded entry.
  std::string PastaProposta(TdocZipCollectionItem& AItem);
  std::string NomeProposto(const TdocZipCollectionItem& AItem) const;

 private:
  // False when the entry could not be read.
  bool LerDocZip(const class TVozuXmlNode& AZip);
  void LerDocumento(TdocZipCollectionItem& AItem);

  TVozuDFe* fOwner;
};

}  // namespace vero::documents
