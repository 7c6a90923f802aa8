#pragma once
// The INI text of a note: one section routine per section of the layout,
// called in the order of the note's form (RPS/DPS or NFS-e). Each routine
// names its section, writes its documentation comments, tests its
// condition, writes its keys and ends with an empty-line marker; the text
// is finished by turning the documentation keys into comment lines.
//
// The writer only reads the note; it holds the note and the provider
// without owning them.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

class TNFSeIniWriter {
 public:
  TNFSeIniWriter(const TNFSe& nota, IVozuNFSeXProvider& provedor);
  virtual ~TNFSeIniWriter() = default;
  TNFSeIniWriter(const TNFSeIniWriter&) = delete;
  TNFSeIniWriter& operator=(const TNFSeIniWriter&) = delete;

  // Write every conditional section, empty values included.
  bool GerarTodasSecoes = false;
  // Comment lines that explain sections and keys.
  bool Documentar = false;
  // The layout's part: sections it writes whatever the note holds, and a
  // step run after the common sections that writes its own. A key it writes
  // into a common section replaces the common value in place; the common
  // keys it does not write stay.
  std::set<std::string, std::less<>> SecoesSempre;
  std::function<void(vero::rtl::TCustomIniFile&)> SecoesDoLayout;
  // Sections the layout keeps together in this order, where the first of
  // them stands (at the first present one when it is absent); applied last.
  std::vector<std::string> OrdemDoLayout;

  const TNFSe& Nota() const { return nota_; }
  IVozuNFSeXProvider& Provedor() const { return provedor_; }

  // The note's INI text (CR LF lines).
  void GerarIni(std::string& texto);
  std::string GerarIni();

  // "Servico" and "Valores" with the keys the reader reads, for a layout
  // whose documents are written from the note's service rather than its
  // items; only while GerarIni runs (from SecoesDoLayout).
  void GerarServicoEValores();

  // The IBS/CBS sections of the DPS side, then of its values.
  virtual void GerarINIIBSCBS(vero::rtl::TCustomIniFile& ini, const TIBSCBSDPS& IBSCBS);
  virtual void GerarINIIBSCBSValores(vero::rtl::TCustomIniFile& ini, const Tvalorestrib& valores);
  // The NFS-e-side IBS/CBS sections.
  void GerarINIIBSCBSNFSe(vero::rtl::TCustomIniFile& ini, const TIBSCBSNfse& IBSCBS);

  // Documentation. Every one but PularLinha writes only in documentation
  // mode.
  void PularLinha(std::string_view secao);
  void DocumentarSecao(std::string_view secao, std::string_view texto);
  void DocumentarCampo(std::string_view secao, std::string_view texto, int n);
  // Into the first section of the list: "O Indice varia de 001 até 999, ...".
  void DocumentarIndice(std::string_view base, int ultimo);
  std::string TrocarQuebraDeLinha(std::string_view texto) const;

 protected:
  const TContextoIni& Contexto() const { return contexto_; }
  vero::rtl::TCustomIniFile& Ini() { return *ini_; }
  // The section being written.
  std::string Secao;

  // A section by its description: name, documentation, condition, keys,
  // end marker.
  template <typename G>
  void GerarSecao(const TSecaoIni<G>& s, const G& grupo, std::string_view nome = {}) {
    Secao = nome.empty() ? std::string(s.Nome) : std::string(nome);
    if (!s.Opcional.empty()) DocumentarSecao(Secao, s.Opcional);
    if (!s.Opcional.empty() && !GerarTodasSecoes && s.Quando != nullptr && !SecoesSempre.contains(Secao) &&
        !s.Quando(grupo))
      return;
    GravarCamposIniNFSe(*ini_, Secao, GrupoIni(grupo, contexto_), s.Campos, s.Explicacoes);
    PularLinha(Secao);
  }
  // The keys alone, into the current section.
  template <typename G>
  void GerarCampos(const G& grupo, TTabelaIniNFSe<G> campos) {
    GravarCamposIniNFSe(*ini_, Secao, GrupoIni(grupo, contexto_), campos);
  }

  // One section per entry of the list, base + position (from 1) padded to
  // the digits, each ended with the empty-line marker.
  template <typename G, typename L>
  void GerarSecoesNumeradas(std::string_view base, int digitos, const L& lista, TTabelaIniNFSe<G> campos) {
    for (int i = 0; i < lista.Count(); ++i) {
      Secao = NomeSecaoNumerada(base, i + 1, digitos);
      GerarCampos<G>(*lista.Items(i), campos);
      PularLinha(Secao);
    }
  }

  // ---- sections, in the order of the forms ----
  void GerarIdentificacaoNFSe();
  void GerarEmitente();
  void GerarValoresNFSe();
  void GerarNFSeCancelamento();
  void GerarIdentificacaoRps();
  void GerarNFSeSubstituicao();
  void GerarRpsSubstituido();
  void GerarPrestador();
  void GerarTomador();
  void GerarIntermediario();
  // Service, items, deduction documents, taxation groups, deductions and
  // taxes (VozuNFSeXIniServico.cpp).
  void GerarItens();
  void GerarDocumentosDeducao();
  void GerarTribMun();
  void GerarTribFederal();
  void GerarTotTrib();
  void GerarDeducoes();
  void GerarImpostos();
  // Activity groups of the national DPS.
  void GerarLocacaoSubLocacao();
  void GerarRodoviaria();
  void GerarComercioExterior();
  void GerarConstrucaoCivil();
  void GerarEvento();
  void GerarInformacoesComplementares();
  void GerarGItemPed();
  // The IBS/CBS sections when the note's DPS group is filled
  // (VozuNFSeXIniIBSCBS.cpp).
  void GerarIBSCBS();
  // Provider-specific sections.
  void GerarQuartos();
  void GerarDespesas();
  void GerarGenericos();
  void GerarEmail();
  void GerarTransportadora();
  void GerarOrgaoGerador();
  void GerarCondicaoPagamento();
  void GerarParcelas();

 private:
  void GerarSecoes();
  void GerarSecoesDoLayout(vero::rtl::TMemIniFile& ini);
  void OrdenarSecoesDoLayout(vero::rtl::TMemIniFile& ini) const;

  const TNFSe& nota_;
  IVozuNFSeXProvider& provedor_;
  TContextoIni contexto_;
  vero::rtl::TMemIniFile* ini_ = nullptr;
};

// The text as the writer finishes it: empty lines between sections dropped,
// documentation keys turned into comment lines, empty-line markers into
// empty lines.
std::string FinalizarTextoIni(std::string texto);

}  // namespace vero::documents::nfse
