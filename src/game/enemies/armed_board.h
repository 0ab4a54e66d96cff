#pragma once
// ArmedBoard: what the waves need to know of the weapons in battle, provided by the
// weapons side (the shooter controller) so the enemies never depend on it.
namespace pg {

class ArmedBoard {
 public:
  // Sum of the stack totals of the registered weapons that still exist and are fed
  // by at least one pipe: the board bonus of an enemy's combat power.
  virtual int FedStackTotal() const = 0;
  // Ends every weapon's shot cycle when a wave is cleared.
  virtual void StopAllShooters() = 0;

 protected:
  ~ArmedBoard() = default;
};

}  // namespace pg
