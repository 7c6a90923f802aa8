#pragma once
// Test support: the arguments and environment of a child process, made
// before fork. A test process runs threads of its own (simulated devices,
// stand-ins); one of them may hold the allocator's or the environment's
// lock at the fork, and a child that then calls setenv or allocates hangs
// before exec. So the child only calls what is safe after fork, and execs
// with what this built.

#include <cstring>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace vero::testsupport {

class TLinhaDeComando {
 public:
  // AArgs: the program and its arguments. The environment is this process's,
  // without ARemover, with ADefinir set over it.
  TLinhaDeComando(std::vector<std::string> AArgs, const std::map<std::string, std::string>& ADefinir,
                  const std::vector<std::string>& ARemover = {})
      : fArgs(std::move(AArgs)) {
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
      const char* igual = std::strchr(*e, '=');
      const std::string nome = igual ? std::string(*e, static_cast<size_t>(igual - *e)) : std::string(*e);
      bool fora = ADefinir.count(nome) > 0;
      for (const auto& r : ARemover) fora = fora || r == nome;
      if (!fora) fAmbiente.emplace_back(*e);
    }
    for (const auto& [nome, valor] : ADefinir) fAmbiente.push_back(nome + "=" + valor);
    for (auto& a : fArgs) fArgv.push_back(a.data());
    fArgv.push_back(nullptr);
    for (auto& v : fAmbiente) fEnvp.push_back(v.data());
    fEnvp.push_back(nullptr);
  }
  TLinhaDeComando(const TLinhaDeComando&) = delete;
  TLinhaDeComando& operator=(const TLinhaDeComando&) = delete;

  const char* Programa() const { return fArgv[0]; }
  char* const* Argv() const { return fArgv.data(); }
  char* const* Envp() const { return fEnvp.data(); }

 private:
  std::vector<std::string> fArgs;
  std::vector<std::string> fAmbiente;
  std::vector<char*> fArgv;
  std::vector<char*> fEnvp;
};

}  // namespace vero::testsupport
