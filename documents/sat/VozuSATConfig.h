#pragma once
// The two settings objects of the SAT component: the CF-e defaults with the
// answers' code page, and the folders, prefixes and save switches with the
// folder rule.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DFeSSLTipos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::sat {

class TVozuSAT;

using vero::documents::VozuDFeConversao::TindRatISSQN;
using vero::documents::VozuDFeConversao::TRegTrib;
using vero::documents::VozuDFeConversao::TRegTribISSQN;
using vero::documents::VozuDFeConversao::TVozuTipoAmbiente;

class TVozuSATConfig {
 public:
  explicit TVozuSATConfig(TVozuSAT& AOwner) : fOwner(&AOwner) {}
  // Restores the defaults, all but PaginaDeCodigo.
  void Clear();

  double infCFe_versaoDadosEnt = 0.07;
  std::string ide_CNPJ;
  int32_t ide_numeroCaixa = 0;
  TVozuTipoAmbiente ide_tpAmb = TVozuTipoAmbiente::taHomologacao;
  std::string emit_CNPJ;
  std::string emit_IE;
  std::string emit_IM;
  TRegTrib emit_cRegTrib = TRegTrib::RTSimplesNacional;
  TRegTribISSQN emit_cRegTribISSQN = TRegTribISSQN::RTISSMicroempresaMunicipal;
  TindRatISSQN emit_indRatISSQN = TindRatISSQN::irSim;
  std::string ArqSchema;

  bool EhUTF8() const { return PaginaDeCodigo == 65001; }
  void SetEhUTF8(bool AValor);
  // 0: answers are not converted.
  uint16_t PaginaDeCodigo = 0;

  vero::documents::TSSLXmlSignLib XmlSignLib() const { return fXmlSignLib; }
  // Also selects the signing back-end of the component's SSL.
  void SetXmlSignLib(vero::documents::TSSLXmlSignLib AValor);

 private:
  TVozuSAT* fOwner;
  vero::documents::TSSLXmlSignLib fXmlSignLib = vero::documents::TSSLXmlSignLib::xsNone;
};

class TVozuSATConfigArquivos {
 public:
  explicit TVozuSATConfigArquivos(TVozuSAT& AOwner) : fOwner(AOwner) {}
  void Clear();

  bool SalvarCFe = false;
  bool SalvarCFeCanc = false;
  bool SalvarEnvio = false;
  bool SepararPorCNPJ = false;
  bool SepararPorModelo = false;
  bool SepararPorAno = false;

  bool SepararPorMes() const { return fSepararPorMes; }
  void SetSepararPorMes(bool AValor);
  bool SepararPorDia() const { return fSepararPorDia; }
  void SetSepararPorDia(bool AValor);

  // Stored without a trailing delimiter; an empty folder reads as the
  // program's folder plus its default name.
  std::string PastaCFeVenda();
  void SetPastaCFeVenda(const std::string& AValor);
  std::string PastaCFeCancelamento();
  void SetPastaCFeCancelamento(const std::string& AValor);
  std::string PastaEnvio();
  void SetPastaEnvio(const std::string& AValor);

  std::string PrefixoArqCFe = "AD";
  std::string PrefixoArqCFeCanc = "ADC";

  // The folder of a document: the base folder (or the sale folder) with the
  // subfolders the switches ask for, and a trailing delimiter.
  std::string CalcPath(const std::string& APath, const std::string& CNPJ, vero::rtl::TDateTime Data);

 private:
  std::string PastaOuPadrao(std::string& APasta, const char* ANomePadrao);

  TVozuSAT& fOwner;
  bool fSepararPorMes = false;
  bool fSepararPorDia = false;
  std::string fPastaCFeVenda;
  std::string fPastaCFeCancelamento;
  std::string fPastaEnvio;
};

}  // namespace vero::documents::sat
