#include "devices/drawer/VozuGAVClass.h"

#include <cmath>
#include <thread>

#include "devices/drawer/VozuGAV.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

TVozuGAVClass::TVozuGAVClass(TVozuGAV* AOwner) {
  if (!AOwner) throw vero::rtl::Exception("Essa Classe deve ser instanciada por TVozuGAV");
  fpDevice = &AOwner->Device();
  fpECF = AOwner->ECF();
  fpDevice->DeviceSerial().SetDefaultValues();
}

bool TVozuGAVClass::GetGavetaAberta() { return false; }

void TVozuGAVClass::RegistraAbertura() {
  fProximaAbertura = Relogio::now() + std::chrono::milliseconds(AberturaIntervalo);
}

void TVozuGAVClass::Ativar() {
  if (fAtivo) return;
  if (!fpDevice->Porta().empty()) fpDevice->Ativar();
  fAtivo = true;
}

void TVozuGAVClass::Desativar() {
  if (!fAtivo) return;
  if (!fpDevice->Porta().empty()) fpDevice->Desativar();
  fAtivo = false;
}

void TVozuGAVClass::Aguardar(int32_t AMillisec) const {
  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  const auto fim = Relogio::now() + std::chrono::milliseconds(AMillisec);
  while (Relogio::now() < fim) {
    if (fpDevice->ProcessMessages && loop.InLoopThread()) loop.ProcessMessages();
    const auto resta = fim - Relogio::now();
    std::this_thread::sleep_for(std::min<Relogio::duration>(resta, std::chrono::milliseconds(50)));
  }
}

void TVozuGAVClass::AbreGaveta() {
  const auto agora = Relogio::now();
  if (agora >= fProximaAbertura) return;
  switch (AberturaAntecipada) {
    case TVozuGAVAberturaAntecipada::aaIgnorar: return;
    case TVozuGAVAberturaAntecipada::aaException: {
      const double segundos = std::chrono::duration<double>(fProximaAbertura - agora).count();
      // "##": whole seconds, nothing at all under half a second.
      const long long n = std::llround(segundos);
      throw vero::rtl::Exception("Carregando o Capacitor. Aguarde " + (n > 0 ? std::to_string(n) : std::string()) +
                                 " segundos");
    }
    case TVozuGAVAberturaAntecipada::aaAguardar:
      Aguardar(int32_t(std::chrono::ceil<std::chrono::milliseconds>(fProximaAbertura - agora).count()));
      return;
  }
}

}  // namespace vero::devices
