#include "devices/transport/VozuDeviceRaw.h"

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using vero::rtl::Exception;

namespace {

std::string SemPrefixoRAW(const std::string& APorta) {
  if (vero::rtl::UpperCase(APorta.substr(0, 4)) == "RAW:") return APorta.substr(4);
  return APorta;
}

}  // namespace

TVozuDeviceRaw::TVozuDeviceRaw(TVozuDevice* AOwner) : TVozuDeviceClass(AOwner), fSpooler(SpoolerPadrao()) {}

int TVozuDeviceRaw::IndiceImpressora(const std::string& ANome) {
  if (!fSpooler || !fSpooler->Disponivel()) return -1;
  auto lista = fSpooler->Impressoras();
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i] == ANome) return static_cast<int>(i);
  return -1;
}

int TVozuDeviceRaw::GetPrinterIndex() {
  GravaLog("GetPrinterIndex");
  const std::string nome = SemPrefixoRAW(fpPorta);
  if (!fSpooler || !fSpooler->Disponivel()) DoException(Exception("Erro Nenhuma impressora Padrão foi detectada"));
  auto lista = fSpooler->Impressoras();
  int indice = -1;
  if (nome == "*") {
    indice = fSpooler->ImpressoraPadrao();
    if (indice < 0) {
      if (lista.empty()) DoException(Exception("Erro Nenhuma impressora Padrão foi detectada"));
      indice = 0;
    }
  } else {
    for (size_t i = 0; i < lista.size() && indice < 0; ++i)
      if (lista[i] == nome) indice = static_cast<int>(i);
    // A network printer may be named by its share alone.
    for (size_t i = 0; i < lista.size() && indice < 0; ++i) {
      const std::string& p = lista[i];
      if (p.compare(0, 2, "\\\\") != 0) continue;
      size_t barra = p.find('\\', 2);
      if (barra != std::string::npos && vero::rtl::SameText(p.substr(barra + 1), nome)) indice = static_cast<int>(i);
    }
    if (indice < 0) DoException(Exception(vero::rtl::Format("Impressora não encontrada [%s]", {nome})));
  }
  GravaLog("  " + std::to_string(indice));
  return indice;
}

void TVozuDeviceRaw::Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) {
  TVozuDeviceClass::Conectar(APorta, ATimeOutMilissegundos);
  GetPrinterIndex();
}

void TVozuDeviceRaw::EnviaString(const std::string& AString) {
  GravaLog("  TVozuDeviceRaw.EnviaString");
  // Without a spooler the printer look-up fails: the text is never
  // dropped as if it had been printed.
  int indice = GetPrinterIndex();
  auto lista = fSpooler->Impressoras();
  try {
    fSpooler->ImprimirRaw(lista.at(static_cast<size_t>(indice)), Owner().GetNomeDocumento(), AString);
  } catch (const Exception& E) {
    DoException(E);
  }
}

void TVozuDeviceRaw::AcharPortasRAW(vero::rtl::TStringList& AStringList) {
  if (!fSpooler || !fSpooler->Disponivel()) return;
  for (const std::string& nome : fSpooler->Impressoras()) AStringList.Add("RAW:" + nome);
}

}  // namespace vero::devices
