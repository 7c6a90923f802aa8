/*
 * Puts a block-stream socket behind the common transport interface. TVozuDeviceTCP owns one
 * TTCPClientSocket for its whole life and keeps bandwidth and time-out in it rather than in copies
 * of its own, so the inline accessors work before and after a connection.
 */
#pragma once
// The TCP transport: network printers and devices on "TCP:host:port"
// ports (9100 when no port is given).

#include <memory>
#include <string>

#include "devices/transport/BlockStream.h"
#include "devices/transport/VozuDeviceClass.h"

namespace vero::devices {

// A TCP client socket with the block-stream reads and writes.
class TTCPClientSocket : public TBlockStream {
 public:
  // Connection time-out in milliseconds.
  int32_t ConnectionTimeout = 0;
  // Closes the current socket before trying the new address, so a failed call leaves no connection
  // open.
  void Connect(const std::string& AHost, const std::string& APort);

 protected:
  // Supplies the base stream with the count of bytes the system has received and nobody has read.
  int32_t PendingInSystem() override;
};

class TVozuDeviceTCP : public TVozuDeviceClass {
 public:
  explicit TVozuDeviceTCP(TVozuDevice* AOwner);
  ~TVozuDeviceTCP() override;
  const char* ClassName() const override { return "TVozuDeviceTCP"; }

  int32_t GetMaxBandwidth() override { return fSocket->MaxSendBandwidth; }
  int32_t GetTimeOutMilissegundos() override { return fSocket->ConnectionTimeout; }
  void SetMaxBandwidth(int32_t AValue) override { fSocket->MaxSendBandwidth = AValue; }
  // Takes effect at the next Connect; an open connection is not altered.
  void SetTimeOutMilissegundos(int32_t AValue) override { fSocket->ConnectionTimeout = AValue; }
  void Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) override;
  void Desconectar(bool IgnorarErros = true) override;
  int32_t BytesParaLer() override;
  void EnviaString(const std::string& AString) override;
  void EnviaByte(uint8_t AByte) override;
  std::string LeString(int32_t ATimeOut = 0, int32_t NumBytes = 0, const std::string& Terminador = "") override;
  uint8_t LeByte(int32_t ATimeOut = 0) override;
  void Limpar() override;

  const std::string& IP() const { return fIP; }
  // Host and port as parsed by the last Conectar, with the default port already filled in; both
  // are empty before it.
  const std::string& PortaTCP() const { return fPorta; }

 private:
  std::unique_ptr<TTCPClientSocket> fSocket;
  std::string fIP, fPorta;
};

}  // namespace vero::devices
