#pragma once
// The service, item, value and IBS/CBS sections of the note's INI text:
// each section a table of rows, written and read by the shared field
// walkers; this header gives the routines the layout's writer and reader
// call at their places in the section order.

#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

// What a section routine of the writer works with: the INI object, the
// provider, the two options and the documentation marks.
struct TEscritaIniNFSe {
  vero::rtl::TCustomIniFile* ini = nullptr;
  IVozuNFSeXProvider* prov = nullptr;
  bool GerarTodasSecoes = false;
  bool Documentar = false;

  void PularLinha(std::string_view secao);
  void DocumentarSecao(std::string_view secao, std::string_view texto);
  void DocumentarIndice(std::string_view base, int ultimo);
  std::string Quebra() const;
};

struct TLeituraIniNFSe {
  const vero::rtl::TCustomIniFile* ini = nullptr;
  IVozuNFSeXProvider* prov = nullptr;
  std::string Quebra() const;
};

// base + n with at least the given digits.
std::string SecaoNumerada(std::string_view base, int n, int digitos);

// ---- service, items, deductions, taxes, taxation groups ----

// The item sections with their address sections, or the one item built from
// the note's service when it has none.
void GerarIniItens(TEscritaIniNFSe& e, const TNFSe& nota);
// "DocumentosDeducaoReducao" and "Fornecedor".
void GerarIniDocumentosDeducao(TEscritaIniNFSe& e, const TNFSe& nota);
// "tribMun", "tribFederal", "totTrib".
void GerarIniTributacao(TEscritaIniNFSe& e, const TNFSe& nota);
void GerarIniDeducoes(TEscritaIniNFSe& e, const TNFSe& nota);
void GerarIniImpostos(TEscritaIniNFSe& e, const TNFSe& nota);

void LerIniServico(TLeituraIniNFSe& l, TNFSe& nota);
void LerIniDeducoes(TLeituraIniNFSe& l, TNFSe& nota);
void LerIniImpostos(TLeituraIniNFSe& l, TNFSe& nota);
void LerIniItens(TLeituraIniNFSe& l, TNFSe& nota);
void LerIniValores(TLeituraIniNFSe& l, TNFSe& nota);
void LerIniTribFederal(TLeituraIniNFSe& l, TNFSe& nota);
void LerIniTotTrib(TLeituraIniNFSe& l, TNFSe& nota);

// ---- IBS/CBS ----

// Whether the issuer's reform group holds anything worth writing.
bool GrupoIBSCBSPreenchido(const TIBSCBSDPS& g);
// Both sides, when the issuer's group is filled.
void GerarIniIBSCBSNota(TEscritaIniNFSe& e, const TNFSe& nota);
void GerarINIIBSCBS(TEscritaIniNFSe& e, const TIBSCBSDPS& g);
void GerarINIIBSCBSValores(TEscritaIniNFSe& e, const Tvalorestrib& v);
void GerarINIIBSCBSNFSe(TEscritaIniNFSe& e, const TIBSCBSNfse& g);
// The plain form for layouts writing sections of their own: no marks, no
// tests, only the issuer's side.
void GerarINIIBSCBSSimples(vero::rtl::TCustomIniFile& ini, const TIBSCBSDPS& g);
void GerarINIIBSCBSValoresSimples(vero::rtl::TCustomIniFile& ini, const Tvalorestrib& v);

void LerINIIBSCBS(TLeituraIniNFSe& l, TIBSCBSDPS& g);
void LerINIIBSCBSValores(TLeituraIniNFSe& l, Tvalorestrib& v);
void LerINIIBSCBSNFSe(TLeituraIniNFSe& l, TIBSCBSNfse& g);

}  // namespace vero::documents::nfse
