#include "monitor/ecf/ConfiguracaoECF.h"

#include <exception>
#include <string>

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/ConfigMonitor.h"
#include "monitor/config/CopiaConfig.h"

namespace vero::monitor::ecf {

using namespace vero::fiscal_printer;

namespace {

constexpr int kModelos = kQuantidadeModelosECF;

constexpr TCopiaConfig<TECFConfig, TVozuECF> kCopiaECF[] = {
    VERO_COPIA_SET(c.Porta, p.SetPorta),
    VERO_COPIA_SET(c.Timeout, p.SetTimeOut),
    VERO_COPIA_CAMPO(c.IntervaloAposComando, p.ECF().IntervaloAposComando),
    VERO_COPIA_CAMPO(c.MaxLinhasBuffer, p.ECF().MaxLinhasBuffer),
    VERO_COPIA_CAMPO(c.LinhasEntreCupons, p.ECF().LinhasEntreCupons),
    VERO_COPIA_CAMPO(c.ArredondamentoPorQtd, p.ECF().ArredondaPorQtd),
    VERO_COPIA_CAMPO(c.ArredondamentoItemMFD, p.ECF().ArredondaItemMFD),
    VERO_COPIA_CAMPO(c.DescricaoGrande, p.ECF().DescricaoGrande),
    VERO_COPIA_CAMPO(c.GavetaSinalInvertido, p.GavetaSinalInvertido),
    VERO_COPIA_CAMPO(c.IgnorarTagsFormatacao, p.ECF().IgnorarTagsFormatacao),
    VERO_COPIA_CAMPO(c.ControlePorta, p.ECF().ControlePorta),
};

}  // namespace

void AplicarConfiguracaoECF(TVozuECF& ECF, const TECFConfig& c, const std::function<EcfVirtual*()>& ECFVirtual,
                            const std::function<void()>& Desligado) {
  const bool ativo = ECF.Ativo();
  ECF.Desativar();

  std::exception_ptr recusa;
  try {
    if (c.Modelo < 0 || c.Modelo >= kModelos)
      throw vero::rtl::Exception("Modelo de ECF inválido: " + std::to_string(c.Modelo));
    const auto modelo = static_cast<TVozuECFModelo>(c.Modelo);
    if (modelo == TVozuECFModelo::ecfECFVirtual && ECF.ECFVirtual() == nullptr && ECFVirtual)
      ECF.SetECFVirtual(ECFVirtual());
    ECF.SetModelo(modelo);
  } catch (...) {
    recusa = std::current_exception();
  }

  CopiarParaComponente(kCopiaECF, c, ECF);
  // The line's parameters after its port.
  if (!vero::rtl::Trim(c.SerialParams).empty()) ECF.Device()->SetParamsString(c.SerialParams);
  TVozuECFClass& d = ECF.ECF();
  d.PaginaDeCodigo = static_cast<uint16_t>(c.PaginaCodigo);
  // A resident program has nobody at the keyboard to block or to read a
  // message box.
  d.BloqueiaMouseTeclado = false;
  d.ExibeMensagem = false;
  d.ArqLOG = PathPrograma(c.ArqLog);
  if (Desligado) Desligado();

  if (recusa) std::rethrow_exception(recusa);
  if (ativo) ECF.Ativar();
}

void AplicarConfiguracaoRFD(TVozuECF& ECF, TVozuRFD& RFD, const TRFDConfig& c) {
  const bool ativo = ECF.Ativo();
  ECF.Desativar();
  RFD.SetDirRFD(PathPrograma(c.DirRFD));
  RFD.SetIgnoraEcfMfd(c.IgnoraECF_MFD);
  ECF.SetRFD(c.GerarRFD ? &RFD : nullptr);
  if (c.GerarRFD) {
    const std::string arq = RFD.GetArqINI();
    if (!arq.empty() && vero::rtl::FileExists(arq)) RFD.LerINI();
  }
  if (ativo) ECF.Ativar();
}

}  // namespace vero::monitor::ecf
