#include "monitor/ecf/ConfiguracaoECF.h"

#include <exception>
#include <string>

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/rfd/VozuRFD.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/ConfigMonitor.h"

namespace vero::monitor::ecf {

using namespace vero::fiscal_printer;

namespace {

constexpr int kModelos = static_cast<int>(TVozuECFModelo::ecfECFVirtual) + 1;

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

  ECF.SetPorta(c.Porta);
  if (!vero::rtl::Trim(c.SerialParams).empty()) ECF.Device()->SetParamsString(c.SerialParams);
  ECF.SetTimeOut(c.Timeout);
  TVozuECFClass& d = ECF.ECF();
  d.IntervaloAposComando = c.IntervaloAposComando;
  d.MaxLinhasBuffer = c.MaxLinhasBuffer;
  d.PaginaDeCodigo = static_cast<uint16_t>(c.PaginaCodigo);
  d.LinhasEntreCupons = c.LinhasEntreCupons;
  d.ArredondaPorQtd = c.ArredondamentoPorQtd;
  d.ArredondaItemMFD = c.ArredondamentoItemMFD;
  d.DescricaoGrande = c.DescricaoGrande;
  ECF.GavetaSinalInvertido = c.GavetaSinalInvertido;
  // A resident program has nobody at the keyboard to block or to read a
  // message box.
  d.BloqueiaMouseTeclado = false;
  d.ExibeMensagem = false;
  d.IgnorarTagsFormatacao = c.IgnorarTagsFormatacao;
  d.ControlePorta = c.ControlePorta;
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
