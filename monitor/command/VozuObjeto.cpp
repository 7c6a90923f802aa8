#include "monitor/command/VozuObjeto.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

TVozuObjetoClass& ClasseGenerica() {
  static TVozuObjetoClass classe;
  return classe;
}

vero::rtl::Exception ComandoInvalido(const std::string& metodo) {
  return vero::rtl::Exception("Comando inválido (" + vero::rtl::TrechoEntrada(metodo) + ")");
}

}  // namespace

void RegistrarObjetoGenerico(TVozuObjetoClass classe) { ClasseGenerica() = std::move(classe); }

const TVozuObjetoClass& ObjetoGenerico() { return ClasseGenerica(); }

TVozuObjeto::TVozuObjeto(TMonitorConfig* config, std::span<const TVozuMetodoDef> metodos,
                         std::span<const std::string_view> genericos)
    : fpConfig(config), fpMetodos(metodos) {
  for (const TVozuMetodoDef& def : metodos) fpListaDeMetodos.Add(std::string(def.Nome));
  for (std::string_view nome : genericos) fpListaDeMetodos.Add(std::string(nome));
}

TVozuObjeto::~TVozuObjeto() = default;

TVozuLibRespostaTipo TVozuObjeto::GetTipoResposta() const {
  // Without a configuration (the temporary generic object), or with an
  // ordinal the settings page does not offer, the answer is INI, which is
  // also what the serializer makes of any other value.
  if (fpConfig == nullptr) return TVozuLibRespostaTipo::resINI;
  switch (fpConfig->VeroRevaruz.TipoResposta) {
    case 1: return TVozuLibRespostaTipo::resXML;
    case 2: return TVozuLibRespostaTipo::resJSON;
    default: return TVozuLibRespostaTipo::resINI;
  }
}

void TVozuObjeto::Executar(TVozuCmd& cmd) { ExecutarMetodo(LocalizarMetodo(cmd)); }

int TVozuObjeto::LocalizarMetodo(TVozuCmd& cmd) {
  fpCmd = &cmd;
  int indice = fpListaDeMetodos.IndexOf(vero::rtl::LowerCase(cmd.Metodo()));
  if (indice < 0) throw ComandoInvalido(cmd.Metodo());
  return indice;
}

void TVozuObjeto::ExecutarMetodo(int indice) {
  if (indice < static_cast<int>(fpMetodos.size())) {
    TVozuMetodoClass classe = fpMetodos[indice].Classe;
    if (classe == nullptr) return;
    std::unique_ptr<TVozuMetodo> metodo = classe(*fpCmd, *this);
    metodo->Execute();
    return;
  }

  // A generic name: the generic object answers into the same command.
  const TVozuObjetoClass& generica = ObjetoGenerico();
  if (!generica) throw ComandoInvalido(fpCmd->Metodo());
  std::unique_ptr<TVozuObjeto> objeto = generica(nullptr);
  objeto->Executar(*fpCmd);
}

void TVozuMetodo::Execute() { throw vero::rtl::Exception(ClassName() + ".Execute, não implementado"); }

std::string TVozuMetodo::Texto(int i) const { return fpCmd->Params(i); }

void TVozuMetodo::Responder(const std::string& r) const { fpCmd->SetResposta(r); }

std::string TVozuMetodo::ClassName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string nome = status == 0 && demangled != nullptr ? demangled : mangled;
  std::free(demangled);

  // Keep what follows the last "::" outside template arguments.
  size_t inicio = 0;
  int profundidade = 0;
  for (size_t i = 0; i < nome.size(); ++i) {
    char c = nome[i];
    if (c == '<') ++profundidade;
    else if (c == '>') --profundidade;
    else if (profundidade == 0 && c == ':' && i + 1 < nome.size() && nome[i + 1] == ':') inicio = i + 2;
  }
  return nome.substr(inicio);
}

}  // namespace vero::monitor
