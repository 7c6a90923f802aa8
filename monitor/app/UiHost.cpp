#include "monitor/app/UiHost.h"

#include <cstdio>

namespace vero::monitor {

namespace {

void Escrever(const std::string& linha) {
  std::fwrite(linha.data(), 1, linha.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

TModalResult THeadlessHost::MessageBox(const std::string& texto, const std::string& titulo, TMsgDlgType,
                                       TMsgDlgButtons, TModalResult padrao) {
  Escrever(titulo.empty() ? texto : titulo + ": " + texto);
  if (OnLog) OnLog(texto);
  return padrao;
}

bool THeadlessHost::InputQuery(const std::string& titulo, const std::string& prompt, bool, std::string&) {
  Escrever(titulo + ": " + prompt + " (sem tela: cancelado)");
  return false;
}

bool THeadlessHost::AbrirArquivo(const TDialogoArquivo& dialogo, std::string&) {
  Escrever(dialogo.Titulo + " (sem tela: cancelado)");
  return false;
}

bool THeadlessHost::SalvarArquivo(const TDialogoArquivo& dialogo, std::string&) {
  Escrever(dialogo.Titulo + " (sem tela: cancelado)");
  return false;
}

bool THeadlessHost::SelecionarPasta(const std::string& titulo, const std::string&, std::string&) {
  Escrever(titulo + " (sem tela: cancelado)");
  return false;
}

TModalResult THeadlessHost::MostrarFormulario(TFormulario& formulario) {
  Escrever(formulario.Caption() + " (sem tela: cancelado)");
  formulario.AoMostrar();
  formulario.AoFechar(TModalResult::mrCancel);
  return TModalResult::mrCancel;
}

bool THeadlessHost::EscolherImpressora(const std::vector<std::string>&, std::string&) {
  Escrever("Impressora (sem tela: cancelado)");
  return false;
}

bool THeadlessHost::EscolherFonte(TFonteDialogo&) {
  Escrever("Fonte (sem tela: cancelado)");
  return false;
}

}  // namespace vero::monitor
