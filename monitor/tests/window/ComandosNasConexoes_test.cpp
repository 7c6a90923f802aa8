// Commands run on the threads that read them, one at a time under the
// command lock, while the widgets live on the GUI thread: a control a
// command changes shows in its widget, drawn on the GUI thread while the
// command waits; what a person does in the window waits for the running
// command; the host's boxes are shown on the GUI thread and their answers
// reach the command.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AppQt.h"
#include "foundation/runtime/EventLoop.h"
#include "monitor/app/Controles.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/TrancaComandos.h"
#include "monitor/window/QtUiHost.h"
#include "monitor/window/VistaControles.h"

namespace vero::monitor::janela::teste {
namespace {

using namespace std::chrono_literals;
using enum TTipoControle;

constexpr TDefControle kTabela[] = {
    {"edTexto", Edit, "Um", {}, "Texto"},
};

class ComandosNasConexoes : public ::testing::Test {
 protected:
  void SetUp() override {
    AppQt();
    // As the window sets it up: what the loop runs for a waiting command
    // runs in its name, what a person does takes the lock.
    loop.SetGuard([this](const vero::rtl::EventLoop::Call& f, std::thread::id esperando) {
      tranca.EmNomeDe(esperando, f);
    });
    DefinirGuardaTela([this](const std::function<void()>& f) {
      TComTranca t(tranca);
      f();
    });
    controles = std::make_unique<TControles>(kTabela);
    vista = std::make_unique<TVistaControles>(*controles);
    edit = qobject_cast<QLineEdit*>(vista->Widget("edTexto"));
    ASSERT_NE(edit, nullptr);
  }
  void TearDown() override {
    vista.reset();
    DefinirGuardaTela(nullptr);
    loop.SetGuard(nullptr);
  }

  // The GUI thread serving the loop until done, as it does while it waits
  // for the lock; false when the deadline passed first.
  bool Servir(const std::function<bool()>& pronto, std::chrono::milliseconds limite = 20s) {
    return loop.WaitFor(pronto, limite);
  }

  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  TTrancaComandos tranca;
  std::unique_ptr<TControles> controles;
  std::unique_ptr<TVistaControles> vista;
  QLineEdit* edit = nullptr;
};

TEST_F(ComandosNasConexoes, AControlChangedByACommandOnItsThreadIsDrawnOnTheGuiThread) {
  QThread* gui = QApplication::instance()->thread();
  std::vector<QThread*> desenhos;
  QObject::connect(edit, &QLineEdit::textChanged, [&] { desenhos.push_back(QThread::currentThread()); });
  std::atomic<bool> fim{false};
  std::string visto;
  std::thread comando([&] {
    TComTranca t(tranca);
    controles->Obter<TEdit>("edTexto").SetText("primeiro");
    // Back from the change, the widget already shows it.
    visto = edit->text().toStdString();
    controles->Obter<TEdit>("edTexto").SetText("segundo");
    fim.store(true);
    loop.WakeUp();
  });
  EXPECT_TRUE(Servir([&] { return fim.load(); }));
  comando.join();
  EXPECT_EQ(visto, "primeiro");
  EXPECT_EQ(edit->text().toStdString(), "segundo");
  ASSERT_EQ(desenhos.size(), 2u);
  for (QThread* t : desenhos) EXPECT_EQ(t, gui);
}

TEST_F(ComandosNasConexoes, WhatAPersonTypesWaitsForTheRunningCommand) {
  auto& ed = controles->Obter<TEdit>("edTexto");
  std::mutex m;
  std::vector<std::string> ordem;
  ed.OnChange = [&](TControle*) {
    std::lock_guard l(m);
    ordem.push_back("edição " + ed.Text());
  };
  std::atomic<bool> dentro{false}, soltar{false};
  std::thread comando([&] {
    TComTranca t(tranca);
    dentro.store(true);
    while (!soltar.load()) std::this_thread::sleep_for(1ms);
    std::lock_guard l(m);
    ordem.push_back("comando");
  });
  while (!dentro.load()) std::this_thread::sleep_for(1ms);
  // The command lets go a moment after the person typed; the edit's
  // handler runs once it has.
  std::thread depois([&] {
    std::this_thread::sleep_for(50ms);
    soltar.store(true);
  });
  edit->setText("x");
  comando.join();
  depois.join();
  ASSERT_FALSE(ordem.empty());
  EXPECT_EQ(ordem.front(), "comando");
  EXPECT_EQ(ordem.back(), "edição x");
}

TEST_F(ComandosNasConexoes, AHostBoxAskedForByACommandIsShownOnTheGuiThread) {
  TQtUiHost qt;
  TUiHostNaTela host(qt);
  QThread* gui = QApplication::instance()->thread();
  QThread* mostrada = nullptr;
  // The person answers the box with its "Não" button.
  TPessoa pessoa([&](QWidget* modal) {
    auto* caixa = qobject_cast<QMessageBox*>(modal);
    if (!caixa) return false;
    mostrada = caixa->thread();
    caixa->button(QMessageBox::No)->click();
    return true;
  });
  std::atomic<bool> fim{false};
  TModalResult resposta = TModalResult::mrNone;
  std::thread comando([&] {
    TComTranca t(tranca);
    resposta = host.MessageBox("Continuar?", "Teste", TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo, TModalResult::mrYes);
    fim.store(true);
    loop.WakeUp();
  });
  EXPECT_TRUE(Servir([&] { return fim.load(); }));
  comando.join();
  EXPECT_TRUE(pessoa.Concluido());
  EXPECT_EQ(mostrada, gui);
  EXPECT_EQ(resposta, TModalResult::mrNo);
}

// Each case runs in a process of its own: the main loop closed here is
// the program's end.
TEST_F(ComandosNasConexoes, OnceTheLoopIsClosedACommandsChangeWaitsForNoWidgetAndAHostCallRaises) {
  TQtUiHost qt;
  TUiHostNaTela host(qt);
  controles->Obter<TEdit>("edTexto").SetText("antes");
  loop.Close();
  bool levantou = false;
  std::thread comando([&] {
    TComTranca t(tranca);
    controles->Obter<TEdit>("edTexto").SetText("depois");
    try {
      host.AtualizarTitulo("fim");
    } catch (const std::exception&) {
      levantou = true;
    }
  });
  comando.join();
  EXPECT_EQ(edit->text().toStdString(), "antes");
  EXPECT_EQ(controles->Obter<TEdit>("edTexto").Text(), "depois");
  EXPECT_TRUE(levantou);
}

}  // namespace
}  // namespace vero::monitor::janela::teste
