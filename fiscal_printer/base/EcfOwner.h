#pragma once
// What the driver base needs of the fiscal-printer component that owns it:
// its device and settings, and the operations its composite operations call
// back so that the component's logging, events and tape image apply. The
// component implements EcfOwner; the software printer's component
// implements EcfVirtualOwner and gives the component it is linked to.

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFTipos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::devices {
class TVozuDevice;
}

namespace vero::fiscal_printer {

class EcfOwner {
 public:
  virtual ~EcfOwner() = default;

  virtual vero::devices::TVozuDevice* Device() = 0;
  virtual TVozuECFModelo Modelo() const = 0;
  virtual bool Ativo() const = 0;
  virtual TVozuECFConfigBarras& ConfigBarras() = 0;
  // The name of the CAT 52 file of a printer and day.
  virtual std::string NomeArqCAT52(const std::string& ARFDID, const std::string& ANumSerie,
                                   vero::rtl::TDateTime AData) = 0;

  // Register reads, through the component's slots of the same name.
  virtual vero::rtl::TDateTime DataHora() = 0;
  virtual std::string NumSerie() = 0;
  virtual std::string NumSerieMFD() = 0;
  virtual std::string NumECF() = 0;
  virtual std::string NumLoja() = 0;
  virtual std::string NumCupom() = 0;
  virtual std::string NumCOOInicial() = 0;
  virtual std::string NumCRO() = 0;
  virtual std::string NumCRZ() = 0;
  virtual std::string NumCCF() = 0;
  virtual std::string NumCDC() = 0;
  virtual std::string NumCFC() = 0;
  virtual std::string NumGRG() = 0;
  virtual std::string NumGNF() = 0;
  virtual std::string NumGNFC() = 0;
  virtual std::string NumCFD() = 0;
  virtual std::string NumNCN() = 0;
  virtual std::string NumCCDC() = 0;
  virtual vero::rtl::TDateTime DataMovimento() = 0;
  virtual double GrandeTotal() = 0;
  virtual double VendaBruta() = 0;
  virtual double TotalCancelamentos() = 0;
  virtual double TotalCancelamentosEmAberto() = 0;
  virtual double TotalDescontos() = 0;
  virtual double TotalAcrescimos() = 0;
  virtual double TotalCancelamentosISSQN() = 0;
  virtual double TotalDescontosISSQN() = 0;
  virtual double TotalAcrescimosISSQN() = 0;
  virtual double TotalCancelamentosOPNF() = 0;
  virtual double TotalDescontosOPNF() = 0;
  virtual double TotalAcrescimosOPNF() = 0;
  virtual double TotalSubstituicaoTributaria() = 0;
  virtual double TotalIsencao() = 0;
  virtual double TotalNaoTributado() = 0;
  virtual double TotalSubstituicaoTributariaISSQN() = 0;
  virtual double TotalIsencaoISSQN() = 0;
  virtual double TotalNaoTributadoISSQN() = 0;
  virtual double TotalNaoFiscal() = 0;

  // Table loaders and total readers; the loaders of the four described
  // tables also decode every Descricao from the printer's code page.
  virtual void CarregaAliquotas() = 0;
  virtual void LerTotaisAliquota() = 0;
  virtual void CarregaTotalizadoresNaoTributados() = 0;
  virtual void CarregaFormasPagamento() = 0;
  virtual void LerTotaisFormaPagamento() = 0;
  virtual void CarregaRelatoriosGerenciais() = 0;
  virtual void CarregaComprovantesNaoFiscais() = 0;
  virtual void LerTotaisComprovanteNaoFiscal() = 0;
  virtual void CarregaUnidadesMedida() = 0;

  // Documents.
  virtual void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome,
                             const std::string& Endereco) = 0;
  virtual void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) = 0;
  virtual void SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string& MensagemRodape) = 0;
  virtual void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                        const std::string& Observacao, bool ImprimeVinculado) = 0;
  virtual void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) = 0;
  virtual void CancelaNaoFiscal() = 0;
  virtual void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                                  const std::string& CodComprovanteNaoFiscal, double Valor) = 0;
  virtual void LinhaCupomVinculado(const std::string& Linha) = 0;
  virtual void AbreRelatorioGerencial(int32_t Indice) = 0;
  virtual void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) = 0;
  virtual void FechaRelatorio() = 0;
  virtual void PulaLinhas(int32_t NumLinhas) = 0;
  virtual void CortaPapel(bool CorteParcial) = 0;
};

// The software printer's component, owner of its own driver.
class EcfVirtualOwner {
 public:
  virtual ~EcfVirtualOwner() = default;
  // The fiscal-printer component linked to it, or none.
  virtual EcfOwner* ECF() const = 0;
};

}  // namespace vero::fiscal_printer
