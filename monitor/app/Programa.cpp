#include "monitor/app/Programa.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/InstanciaUnica.h"
#include "monitor/app/UiHost.h"

namespace vero::monitor {

namespace {

bool LerUmaInstancia(const std::string& arqIni) {
  if (!vero::rtl::FileExists(arqIni)) return false;
  try {
    vero::rtl::TMemIniFile ini(arqIni);
    return ini.ReadBool("VeroRevaruz", "Uma_Instancia", false);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool AjudaPedida(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--help") return true;
  return false;
}

int MostrarAjuda(bool comJanela) {
  std::string texto =
      "Uso: VeroRevaruz [opções]\n"
      "\n"
      "Recebe comandos OBJETO.metodo(parâmetros) pelo canal TCP ou por arquivos\n"
      "(Modo_TCP ou Modo_TXT de [VeroRevaruz] em VeroRevaruz.ini) e responde \"OK: \" ou \"ERRO: \".\n"
      "\n"
      "Opções:\n"
      "  --headless          roda sem janela, também quando há uma tela\n";
  if (comJanela) texto += "  -display <tela>     a tela X11 em que a janela abre (no lugar de DISPLAY)\n";
  texto +=
      "  --help              mostra estas opções e termina, sem iniciar o monitor nem gravar arquivo\n"
      "\n"
      "Ambiente:\n"
      "  VERO_HOME           pasta do VeroRevaruz.ini, do log, das respostas e das pastas padrão\n"
      "                      (sem ela, a pasta do programa)\n"
      "  VERO_CONFIG_KEY     chave que cifra as senhas guardadas no INI\n";
  if (comJanela) {
    texto += "  DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM\n"
             "                      a tela da janela; sem nenhuma, o programa roda sem janela\n";
  }
  texto +=
      "\n"
      "SIGTERM e SIGINT encerram o programa depois da resposta do comando em execução.\n";
  std::fputs(texto.c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int ExecutarMonitor(const TCriarAmbienteJanela& criarAmbiente) {
  // The stop signals are taken by one thread of ours, so they are blocked
  // before any other thread exists (every thread inherits the mask).
  sigset_t sinais;
  sigemptyset(&sinais);
  sigaddset(&sinais, SIGTERM);
  sigaddset(&sinais, SIGINT);
  sigaddset(&sinais, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);

  const std::string pasta = vero::foundation::ApplicationPath();
  std::unique_ptr<TAmbienteJanela> ambiente = criarAmbiente ? criarAmbiente() : nullptr;
  THeadlessHost semTela;
  TUiHost& host = ambiente ? ambiente->Host() : semTela;

  std::unique_ptr<TInstanciaUnica> guarda;
  if (LerUmaInstancia(pasta + "VeroRevaruz.ini")) {
    guarda = std::make_unique<TInstanciaUnica>(pasta + "VeroRevaruz.lock");
    if (!guarda->Ativa()) {
      host.MessageBox("O programa VeroRevaruz já está em execução", "VeroRevaruz", TMsgDlgType::mtError,
                      TMsgDlgButtons::mbOK, TModalResult::mrOk);
      return 1;
    }
  }

  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  auto janela = std::make_unique<TFrmVeroRevaruz>(host);
  semTela.OnLog = [&janela](const std::string& texto) {
    try {
      janela->GravarLog(texto);
    } catch (const std::exception&) {
      // The box's text is on standard error already.
    }
  };
  loop.OnException = [&janela](std::exception_ptr erro) { janela->ApplicationProperties1Exception(erro); };

  // Headless, whoever started the program learns how the start-up went:
  // its problems, and where it listens or why it ends.
  int codigo = 0;
  janela->OnInicializado = [&](const std::string& problemas) {
    vero::rtl::TStringList linhas;
    linhas.SetText(problemas);
    for (int i = 0; i < linhas.Count(); ++i) {
      if (!vero::rtl::Trim(linhas[i]).empty()) std::fprintf(stderr, "VeroRevaruz: %s\n", linhas[i].c_str());
    }
    if (const std::string aviso = janela->AvisoDoisCanais(); !aviso.empty())
      std::fprintf(stderr, "VeroRevaruz: %s\n", aviso.c_str());
    if (janela->CanalAberto()) {
      std::fprintf(stderr, "VeroRevaruz: %s\n", janela->DescricaoCanal().c_str());
    } else if (ambiente) {
      // On a desktop a person may still open one from the pages.
      std::fprintf(stderr, "VeroRevaruz: nenhum canal de comandos aberto (Modo_TCP ou Modo_TXT em %s)\n",
                   (pasta + "VeroRevaruz.ini").c_str());
    } else {
      std::fprintf(stderr, "VeroRevaruz: nenhum canal de comandos aberto (Modo_TCP ou Modo_TXT em %s); encerrando\n",
                   (pasta + "VeroRevaruz.ini").c_str());
      codigo = 2;
      // Served maybe only while the window is being freed (its servers wait
      // for their connections serving the loop), when janela is empty.
      loop.Post([&] {
        if (janela) janela->PedirEncerramento();
      });
    }
    std::fflush(stderr);
  };

  // A stop signal ends the program once the running command is answered;
  // without a screen nobody could answer a question that would hold it.
  std::atomic<bool> fim{false};
  std::thread vigia([&] {
    for (;;) {
      int sinal = 0;
      if (sigwait(&sinais, &sinal) != 0 || fim.load()) return;
      if (sinal == SIGUSR1) continue;
      loop.Post([&] {
        if (janela && !janela->Fechada()) janela->PedirEncerramento();
      });
    }
  });

  // The first thing the loop serves: the start-up, ahead of the timer.
  loop.Post([&janela] {
    if (janela && !janela->Fechada()) janela->PrimeiroTique();
  });
  auto encerrar = [&] {
    fim.store(true);
    pthread_kill(vigia.native_handle(), SIGUSR1);
    vigia.join();
    loop.OnException = nullptr;
    if (ambiente) ambiente->Liberar();
    janela.reset();
    semTela.OnLog = nullptr;
  };
  if (ambiente) {
    ambiente->Exibir(*janela);
    ambiente->Executar(semTela, [&] {
      loop.Run();
      encerrar();
      return codigo;
    });
  } else {
    loop.Run();
  }
  encerrar();
  ambiente.reset();
  return codigo;
}

}  // namespace vero::monitor
