#pragma once
// A note filled from INI text (or from the INI file a text names). The
// sections are read in the reader's own order, each only when present;
// numbered lists are read from 1 up to the first section that fails the
// list's end test, and appended to the note's lists.

#include <functional>
#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

class TNFSeIniReader {
 public:
  TNFSeIniReader(TNFSe& nota, IVozuNFSeXProvider& provedor);
  virtual ~TNFSeIniReader() = default;
  TNFSeIniReader(const TNFSeIniReader&) = delete;
  TNFSeIniReader& operator=(const TNFSeIniReader&) = delete;

  TNFSe& Nota() const { return nota_; }
  IVozuNFSeXProvider& Provedor() const { return provedor_; }

  // Reads the text (INI text, or the name of an INI file) into the note;
  // true whenever it returns. Raises the loader's, the converters' and the
  // number and State conversions' errors; the note keeps what was read.
  bool LerIni(std::string_view textoOuArquivo);

  // Sections a layout reads by its own rules: the common reading leaves
  // them out, so its own refusals do not stop the layout's.
  std::function<bool(std::string_view secao)> SecaoDoLeiaute;

  // The IBS/CBS sections of the DPS side, then of its values.
  virtual void LerINIIBSCBS(const vero::rtl::TCustomIniFile& ini, TIBSCBSDPS& IBSCBS);
  virtual void LerINIIBSCBSValores(const vero::rtl::TCustomIniFile& ini, Tvalorestrib& valores);
  // The NFS-e-side IBS/CBS sections.
  void LerINIIBSCBSNFSe(const vero::rtl::TCustomIniFile& ini, TIBSCBSNfse& IBSCBS);

 protected:
  const TContextoIni& Contexto() const { return contexto_; }
  const vero::rtl::TCustomIniFile& Ini() const { return *ini_; }

  // The section's rows when it is present; false when absent.
  template <typename G>
  bool LerSecao(std::string_view secao, G& grupo, TTabelaIniNFSe<G> campos) {
    if (!ini_->SectionExists(secao)) return false;
    LerCamposIniNFSe(*ini_, secao, grupo, contexto_, campos);
    return true;
  }
  // The rows alone (the caller tested the section).
  template <typename G>
  void LerCampos(std::string_view secao, G& grupo, TTabelaIniNFSe<G> campos) {
    LerCamposIniNFSe(*ini_, secao, grupo, contexto_, campos);
  }

  // Whether a numbered list ends at this section: its end-test key, read
  // with the default "FIM", is exactly "FIM" (or, when vazioTermina, empty).
  bool FimDaLista(std::string_view secao, std::string_view chave, bool vazioTermina) const;
  // Sections base + 1, 2, ... (digits wide) until fim(section) says the
  // list ends; one new entry appended and filled per section.
  template <typename G, typename L, typename F>
  void LerSecoesNumeradas(std::string_view base, int digitos, L& lista, TTabelaIniNFSe<G> campos, F&& fim) {
    for (int n = 1;; ++n) {
      const std::string secao = NomeSecaoNumerada(base, n, digitos);
      if (fim(secao)) break;
      LerCampos<G>(secao, *lista.New(), campos);
    }
  }

  // The whole layout, in the reader's order.
  void LerRPS();

  void LerIdentificacaoNFSe();
  void LerIdentificacaoRps();
  void LerRpsSubstituido();
  void LerNFSeCancelamento();
  void LerPrestador();
  void LerTomador();
  void LerIntermediario();
  void LerTransportadora();
  void LerConstrucaoCivil();
  // Service, deductions, taxes, items, values, taxation groups
  // (VozuNFSeXIniServico.cpp).
  void LerServico();
  void LerDeducoes();
  void LerImpostos();
  void LerItens();
  void LerValores();
  void LerTribFederal();
  void LerTotTrib();
  // Provider-specific lists and sections.
  void LerDespesas();
  void LerGenericos();
  void LerQuartos();
  void LerValoresNFSe();
  void LerCondicaoPagamento();
  void LerOrgaoGerador();
  void LerParcelas();
  void LerComercioExterior();
  void LerEvento();
  // The IBS/CBS sections (VozuNFSeXIniIBSCBS.cpp).
  void LerIBSCBS();

 private:
  TNFSe& nota_;
  IVozuNFSeXProvider& provedor_;
  TContextoIni contexto_;
  const vero::rtl::TMemIniFile* ini_ = nullptr;
};

// The reader over a text and a note: what the reader base's LerIni calls.
bool LerIniNFSe(std::string_view textoOuArquivo, TNFSe& nota, IVozuNFSeXProvider& provedor,
                const std::function<bool(std::string_view)>& secaoDoLeiaute = {});
// The note's INI text: what the writer base's GerarIni calls.
std::string GerarIniNFSe(const TNFSe& nota, IVozuNFSeXProvider& provedor, bool gerarTodasSecoes, bool documentar);

}  // namespace vero::documents::nfse
