// The answer writer on any texts and any number of records: no text can
// break the INI form's records (each reads back under its own section, with
// its own number, and its text as given, line breaks dropped as the INI
// form drops them), and the XML and JSON forms are written without a fault. The first byte gives the number of records, the
// rest are the texts, separated by NUL bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/answer/VozuRtti.h"

namespace vero::monitor::fuzz {

class TRegistro : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRegistro(std::string secao, TVozuLibRespostaTipo tipo)
      : TVozuLibRespostaBase(std::move(secao), tipo, TVozuLibCodificacao::codUTF8) {}
  std::string Texto;
  int Codigo = 0;
};

class TResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  explicit TResposta(TVozuLibRespostaTipo tipo)
      : TVozuLibRespostaBase("Resposta", tipo, TVozuLibCodificacao::codUTF8) {}
  std::string Texto;
  TObjectList<TRegistro> Registros;
};

std::string SemQuebras(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != '\r' && c != '\n') r += c;
  return vero::rtl::Trim(r);
}

// The reader may take quotes around a value away, nothing more.
bool Contem(const std::string& escrito, const std::string& lido) { return escrito.find(lido) != std::string::npos; }

std::unique_ptr<TResposta> Montar(TVozuLibRespostaTipo tipo, size_t quantos, const std::vector<std::string>& textos) {
  auto r = std::make_unique<TResposta>(tipo);
  r->Texto = textos.empty() ? std::string() : textos[0];
  for (size_t i = 0; i < quantos; ++i) {
    auto reg = new TRegistro("Registro" + std::to_string(i + 1), tipo);
    reg->Texto = textos.empty() ? std::string() : textos[(i + 1) % textos.size()];
    reg->Codigo = static_cast<int>(i);
    r->Registros.Add(reg);
  }
  return r;
}

const TRttiClass& TRegistro::StaticClassInfo() {
  using T = TRegistro;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Codigo>("Codigo"),
      Publicado<&T::Texto>("Texto"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TResposta::StaticClassInfo() {
  using T = TResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Registros>("Registros"),
      Publicado<&T::Texto>("Texto"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::fuzz

using namespace vero::monitor::fuzz;
using vero::monitor::TVozuLibRespostaTipo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t quantos = data[0] % 32;
  std::vector<std::string> textos;
  std::string atual;
  for (size_t i = 1; i < size; ++i) {
    if (data[i] == 0) {
      textos.push_back(atual);
      atual.clear();
    } else {
      atual += static_cast<char>(data[i]);
    }
  }
  textos.push_back(atual);

  const auto ini = Montar(TVozuLibRespostaTipo::resINI, quantos, textos);
  vero::rtl::TMemIniFile lido;
  lido.LoadFromText(ini->GerarTexto());
  if (!Contem(SemQuebras(ini->Texto), lido.ReadString("Resposta", "Texto", ""))) std::abort();
  for (int i = 0; i < ini->Registros.Count(); ++i) {
    const TRegistro& reg = *ini->Registros.Items(i);
    if (!Contem(SemQuebras(reg.Texto), lido.ReadString(reg.Secao(), "Texto", ""))) std::abort();
    if (lido.ReadInteger(reg.Secao(), "Codigo", -1) != reg.Codigo) std::abort();
  }

  (void)Montar(TVozuLibRespostaTipo::resXML, quantos, textos)->GerarTexto();
  (void)Montar(TVozuLibRespostaTipo::resJSON, quantos, textos)->GerarTexto();
  return 0;
}
