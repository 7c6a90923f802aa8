#pragma once
// Command objects and command classes. A family is one TVozuObjeto
// descendant built over a constant table of its commands (name → command
// class); Executar checks the method, creates its class, runs it and frees
// it. Names of generic commands listed after the family's own run on a
// temporary generic object.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/runtime/StringList.h"
#include "monitor/answer/VozuObjectSerializer.h"
#include "monitor/command/VozuCmd.h"

namespace vero::monitor {

class TMonitorConfig;
class TVozuObjeto;
class TVozuMetodo;

// Creates the command class of one method for one run.
using TVozuMetodoClass = std::unique_ptr<TVozuMetodo> (*)(TVozuCmd& cmd, TVozuObjeto& objeto);

template <class T>
std::unique_ptr<TVozuMetodo> CriarMetodo(TVozuCmd& cmd, TVozuObjeto& objeto) {
  return std::make_unique<T>(cmd, objeto);
}

// One row of a family's command table. A row without a class is a listed
// name that runs nothing.
struct TVozuMetodoDef {
  std::string_view Nome;
  TVozuMetodoClass Classe = nullptr;
};

// Creates a command object given the configuration (none for the temporary
// generic object).
using TVozuObjetoClass = std::function<std::unique_ptr<TVozuObjeto>(TMonitorConfig* config)>;

// The object that runs the generic commands on behalf of the families. The
// generic family lives above this library, so the program sets it at start;
// an empty class clears it.
void RegistrarObjetoGenerico(TVozuObjetoClass classe);
const TVozuObjetoClass& ObjetoGenerico();

class TVozuObjeto {
 public:
  // The tables are kept by reference and must outlive the object (constant
  // arrays of the family's file). ListaDeMetodos gets the names of metodos,
  // then those of genericos, in that order: a name's position is its index.
  explicit TVozuObjeto(TMonitorConfig* config, std::span<const TVozuMetodoDef> metodos = {},
                       std::span<const std::string_view> genericos = {});
  virtual ~TVozuObjeto();
  TVozuObjeto(const TVozuObjeto&) = delete;
  TVozuObjeto& operator=(const TVozuObjeto&) = delete;

  // Refuses a method the family does not list, then runs the command class
  // of its index (or delegates a generic name). Exceptions of the command
  // class reach the caller; the class is freed either way.
  virtual void Executar(TVozuCmd& cmd);

  TMonitorConfig* Config() const { return fpConfig; }
  // The answer format of the configuration (TipoResposta), with which
  // command classes build their answer records.
  TVozuLibRespostaTipo GetTipoResposta() const;
  // The command of the last Executar.
  TVozuCmd* Cmd() const { return fpCmd; }
  const vero::rtl::TStringList& ListaDeMetodos() const { return fpListaDeMetodos; }
  // The family's own rows; the names of ListaDeMetodos past them are the
  // generic ones.
  std::span<const TVozuMetodoDef> Metodos() const { return fpMetodos; }

 protected:
  // Stores the command and returns the index of its method; raises for a
  // method not in ListaDeMetodos.
  int LocalizarMetodo(TVozuCmd& cmd);
  // Runs the method of that index for the stored command.
  void ExecutarMetodo(int indice);

 private:
  TMonitorConfig* fpConfig;
  TVozuCmd* fpCmd = nullptr;
  vero::rtl::TStringList fpListaDeMetodos;
  std::span<const TVozuMetodoDef> fpMetodos;
};

// A command class: lives for one run, reads its arguments by position and
// writes its answer into Resposta of the command.
class TVozuMetodo {
 public:
  TVozuMetodo(TVozuCmd& cmd, TVozuObjeto& objeto) : fpCmd(&cmd), fpObjeto(&objeto) {}
  virtual ~TVozuMetodo() = default;
  TVozuMetodo(const TVozuMetodo&) = delete;
  TVozuMetodo& operator=(const TVozuMetodo&) = delete;

  // The base raises "<class name>.Execute, não implementado".
  virtual void Execute();

  TVozuCmd& Cmd() const { return *fpCmd; }
  TVozuObjeto& Objeto() const { return *fpObjeto; }
  // The creating object as its family's class.
  template <class T>
  T& ObjetoComo() const {
    return dynamic_cast<T&>(*fpObjeto);
  }

  // The class's own name, without namespaces.
  std::string ClassName() const;

 protected:
  // The command's parameter i as written, and its answer.
  std::string Texto(int i) const;
  void Responder(const std::string& r) const;

 private:
  TVozuCmd* fpCmd;
  TVozuObjeto* fpObjeto;
};

}  // namespace vero::monitor
